<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>--lang のあとに ja か en を指定してください。</source>
        <translation>--lang needs a value: ja or en.</translation>
    </message>
    <message>
        <source>--lang は一度だけ指定してください。</source>
        <translation>Give --lang only once.</translation>
    </message>
    <message>
        <source>--lang の値「%1」は使えません。ja か en を指定してください。</source>
        <translation>&quot;%1&quot; is not a language for --lang. Use ja or en.</translation>
    </message>
</context>
</TS>
