<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ClueEditor</name>
    <message>
        <source>保存しました。この要素では解がありません。</source>
        <translation>Saved. These clues have no solution.</translation>
    </message>
    <message>
        <source>保存しました。解は一つです。</source>
        <translation>Saved. The puzzle has exactly one solution.</translation>
    </message>
    <message>
        <source>保存しました。解が複数あります。</source>
        <translation>Saved. The puzzle has more than one solution.</translation>
    </message>
    <message>
        <source>保存しました。解の数は調べきれませんでした。</source>
        <translation>Saved. The number of solutions could not be worked out.</translation>
    </message>
    <message>
        <source>画面サイズが狭いため、この大きさのパズルを開くことができません。</source>
        <translation>The screen is too small to open a puzzle of this size.</translation>
    </message>
    <message>
        <source>対応したパズルフォーマットではありません。</source>
        <translation>This is not a puzzle format Zemlitta can open.</translation>
    </message>
    <message>
        <source>不正なファイルです。</source>
        <translation>The file is damaged or not a valid puzzle file.</translation>
    </message>
    <message>
        <source>パズルを開く</source>
        <translation>Open Puzzle</translation>
    </message>
    <message>
        <source>パズルの保存</source>
        <translation>Save Puzzle</translation>
    </message>
    <message>
        <source>新しいパズルを入力します。</source>
        <translation>Start entering a new puzzle.</translation>
    </message>
    <message>
        <source>新しいパズルを開くと、現在編集中のパズルは失われます。</source>
        <translation>Opening another puzzle discards the puzzle you are editing.</translation>
    </message>
    <message>
        <source>新しいパズル.pz3</source>
        <translation>New puzzle.pz3</translation>
    </message>
    <message>
        <source>拡張子は [pz3]でないといけません。</source>
        <translation>The file name must end in .pz3.</translation>
    </message>
    <message>
        <source>パズルは変更されています。<byte value="xd"/><byte value="xd"/>変更を保存しますか？</source>
        <translation>The puzzle has been changed.<byte value="xd"/><byte value="xd"/>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>メインメニューへ戻ります。</source>
        <translation>Back to the main menu.</translation>
    </message>
    <message>
        <source>縦%1番目の要素を入力して下さい。</source>
        <translation>Enter the clues of column %1.</translation>
    </message>
    <message>
        <source>横%1番目の要素を入力して下さい。</source>
        <translation>Enter the clues of row %1.</translation>
    </message>
    <message>
        <source>縦%1番目に挿入します。</source>
        <translation>Insert a column before column %1.</translation>
    </message>
    <message>
        <source>横%1番目に挿入します。</source>
        <translation>Insert a row before row %1.</translation>
    </message>
    <message>
        <source>縦%1番目を削除します。</source>
        <translation>Delete column %1.</translation>
    </message>
    <message>
        <source>横%1番目を削除します。</source>
        <translation>Delete row %1.</translation>
    </message>
    <message>
        <source>パズルに矛盾がありますが、書き込みを行いますか？<byte value="xd"/>
（横が %1ほど多いです）</source>
        <translation>The clues do not add up. Save anyway?<byte value="xd"/>
(The row clues total %1 more than the column clues.)</translation>
    </message>
    <message>
        <source>パズルに矛盾がありますが、書き込みを行いますか？<byte value="xd"/>
（縦が %1ほど多いです）</source>
        <translation>The clues do not add up. Save anyway?<byte value="xd"/>
(The column clues total %1 more than the row clues.)</translation>
    </message>
    <message>
        <source>入力が間違っています。<byte value="xd"/>もう一度入力してください。</source>
        <translation>That entry is not valid.<byte value="xd"/>Please enter it again.</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>解の数を調べています... %1</source>
        <translation>Counting the solutions... %1</translation>
    </message>
</context>
<context>
    <name>CommentDialog</name>
    <message>
        <source>コメント、レベルの入力</source>
        <translation>Comments and Level</translation>
    </message>
    <message>
        <source>タイトルバーに表示されるコメント[ヒント](&amp;T)</source>
        <translation>Comment shown in the &amp;title bar [hint]</translation>
    </message>
    <message>
        <source>正解時に表示されるコメント[解答](&amp;C)</source>
        <translation>&amp;Comment shown when solved [answer]</translation>
    </message>
    <message>
        <source>レベル(&amp;L) [ 1 - 5 ]</source>
        <translation>&amp;Level [ 1 - 5 ]</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>入力者(&amp;S)</source>
        <translation>Entered &amp;by</translation>
    </message>
    <message>
        <source>作成者(&amp;S)</source>
        <translation>Made &amp;by</translation>
    </message>
</context>
<context>
    <name>DrawingEditor</name>
    <message>
        <source>メインメニューへ戻ります。</source>
        <translation>Back to the main menu.</translation>
    </message>
    <message>
        <source>「%1」は、この版ではまだ使えません。<byte value="xd"/>今後の版で使えるようになります。</source>
        <translation>&quot;%1&quot; is not available in this version yet.<byte value="xd"/>It will come in a later version.</translation>
    </message>
    <message>
        <source>パズル検証中は終了できません。<byte value="xd"/>「パズル検証の停止」をしてから終了してください。</source>
        <translation>You cannot quit while the puzzle check is running.<byte value="xd"/>Choose &quot;Stop Checking&quot; in the Puzzle menu first, then quit.</translation>
    </message>
    <message>
        <source>パズルは変更されています。<byte value="xd"/><byte value="xd"/>変更を保存しますか？</source>
        <translation>The puzzle has been changed.<byte value="xd"/><byte value="xd"/>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>新しいパズルを作成します。</source>
        <translation>Start a new puzzle.</translation>
    </message>
    <message>
        <source>パズルの情報</source>
        <translation>Puzzle Information</translation>
    </message>
    <message>
        <source>通常モードの黒マスの位置を現在の左ボタンの色にします。</source>
        <translation>The filled cells of normal mode will take the colour of the left button.</translation>
    </message>
    <message>
        <source>カラーモードを初期の状態にします。<byte value="xd"/>
通常モードの図形が左ボタンの色になります。</source>
        <translation>Colour mode starts over.<byte value="xd"/>
The picture of normal mode takes the colour of the left button.</translation>
    </message>
    <message>
        <source>新しいパズルを開くと、現在編集中のパズルは失われます。</source>
        <translation>Opening another puzzle discards the puzzle you are editing.</translation>
    </message>
    <message>
        <source>不正なファイルです。</source>
        <translation>The file is damaged or not a valid puzzle file.</translation>
    </message>
    <message>
        <source>パズルを開く</source>
        <translation>Open Puzzle</translation>
    </message>
    <message>
        <source>画像の読み込み</source>
        <translation>Load Picture</translation>
    </message>
    <message>
        <source>読み込み可能なフォーマットでありません。</source>
        <translation>This file format cannot be opened.</translation>
    </message>
    <message>
        <source>ツール作業</source>
        <translation>Tool Action</translation>
    </message>
    <message>
        <source>新しいパズル.mo3</source>
        <translation>New puzzle.mo3</translation>
    </message>
    <message>
        <source>名前を付けてパズルの保存</source>
        <translation>Save Puzzle As</translation>
    </message>
    <message>
        <source>画像を読み込むと、現在編集中のパズルは失われます。<byte value="xd"/>
（コメントなどは失われません) </source>
        <translation>Loading a picture replaces the puzzle you are drawing.<byte value="xd"/>
(The comments and other texts are kept.) </translation>
    </message>
    <message>
        <source>画像を貼り付けると、現在編集中のパズルは失われます。<byte value="xd"/>
（コメントなどは失われません) </source>
        <translation>Pasting a picture replaces the puzzle you are drawing.<byte value="xd"/>
(The comments and other texts are kept.) </translation>
    </message>
    <message>
        <source>画像を読み込むと、現在編集中のパズルは失われます。<byte value="xd"/>
（コメントなどは失われません）</source>
        <translation>Loading a picture replaces the puzzle you are drawing.<byte value="xd"/>
(The comments and other texts are kept.)</translation>
    </message>
    <message>
        <source>読み込み可能画像ファイル (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.cur *.rle)</source>
        <translation>Picture files (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.cur *.rle)</translation>
    </message>
    <message>
        <source>読み込み可能画像ファイルではありません。</source>
        <translation>This is not a picture file that can be loaded.</translation>
    </message>
    <message>
        <source>画像の貼り付け</source>
        <translation>Paste Picture</translation>
    </message>
    <message>
        <source>ここでは mo3ファイル、もしくは読み取り可能画像をドラッグ&amp;ドロップしてください。</source>
        <translation>Drop a .mo3 drawing or a picture file here.</translation>
    </message>
    <message>
        <source>画面サイズが狭いため、この大きさのパズルを開くことができません。</source>
        <translation>The screen is too small to open a puzzle of this size.</translation>
    </message>
    <message>
        <source>%1のやり直し(&amp;U) </source>
        <translation>&amp;Undo %1 </translation>
    </message>
    <message>
        <source>箱</source>
        <translation>box</translation>
    </message>
    <message>
        <source>箱塗りつぶし</source>
        <translation>filled box</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>line</translation>
    </message>
    <message>
        <source>楕円</source>
        <translation>ellipse</translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>横: %1 マス<byte value="xd"/>縦: %2 マス<byte value="xd"/><byte value="xd"/>黒マス率:%3<byte value="xd"/>要素数  横：%4   縦：%5</source>
        <translation>Width: %1 cells<byte value="xd"/>Height: %2 cells<byte value="xd"/><byte value="xd"/>Filled cells:%3<byte value="xd"/>Most clues per row: %4, per column: %5</translation>
    </message>
    <message>
        <source>ツール作業&#x3000;元に戻す(&amp;U)</source>
        <translation>&amp;Undo Tool Action</translation>
    </message>
    <message>
        <source>カラーモードのクリア(&amp;H)</source>
        <translation>C&amp;lear Colour Mode</translation>
    </message>
    <message>
        <source>新しいパズルを作成(&amp;H)</source>
        <translation>&amp;New Puzzle</translation>
    </message>
    <message>
        <source>（カラーモード）</source>
        <translation> (colour mode)</translation>
    </message>
    <message>
        <source>マウスによる作成</source>
        <translation>Draw a puzzle</translation>
    </message>
    <message>
        <source>編集 - ドラッグで始点終点を指定</source>
        <translation>Edit - drag from start to end</translation>
    </message>
    <message>
        <source>箱 - ドラッグで箱の大きさを指定</source>
        <translation>Box - drag out the box</translation>
    </message>
    <message>
        <source>箱塗りつぶし - ドラッグで箱の大きさを指定</source>
        <translation>Filled box - drag out the box</translation>
    </message>
    <message>
        <source>直線 - ドラッグで始点終点を指定</source>
        <translation>Line - drag from start to end</translation>
    </message>
    <message>
        <source>楕円 - ドラッグで楕円の大きさを指定</source>
        <translation>Ellipse - drag out the ellipse</translation>
    </message>
    <message>
        <source>塗りつぶし - 塗りつぶし点を選択</source>
        <translation>Fill - click where to fill</translation>
    </message>
    <message>
        <source>スポイトモード（カラーモード）</source>
        <translation>Eyedropper (colour mode)</translation>
    </message>
    <message>
        <source>編集 - 範囲を指定中...</source>
        <translation>Edit - choosing the area...</translation>
    </message>
    <message>
        <source>箱 - 範囲を指定中...</source>
        <translation>Box - choosing the area...</translation>
    </message>
    <message>
        <source>箱塗りつぶし - 範囲を指定中...</source>
        <translation>Filled box - choosing the area...</translation>
    </message>
    <message>
        <source>直線 - 範囲を指定中...</source>
        <translation>Line - choosing the area...</translation>
    </message>
    <message>
        <source>楕円 - 範囲を指定中...</source>
        <translation>Ellipse - choosing the area...</translation>
    </message>
    <message>
        <source>パズル検証中...</source>
        <translation>Checking the puzzle...</translation>
    </message>
    <message>
        <source>パズル検証の結果</source>
        <translation>Puzzle Check Result</translation>
    </message>
    <message>
        <source>別解を調べています... %1</source>
        <translation>Looking for another solution... %1</translation>
    </message>
    <message>
        <source>ツールボックス</source>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>カラーパレット（左利き用）</source>
        <translation>Colour Palette (left-handed)</translation>
    </message>
    <message>
        <source>カラーパレット</source>
        <translation>Colour Palette</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>マウスボタン</source>
        <translation>Mouse button</translation>
    </message>
    <message>
        <source>別解があります。<byte value="xd"/>赤い枠のマスが、描いた絵と別の解とで異なります。</source>
        <translation>There is another solution.<byte value="xd"/>The cells framed in red differ between your picture and the other solution.</translation>
    </message>
    <message>
        <source>解は一つですが、1マスずつの背理法より深い推論が必要です。</source>
        <translation>The solution is unique, but it needs deeper reasoning than trying one cell at a time.</translation>
    </message>
    <message>
        <source>解は一つです。背理法を使えば解ける可能性があります。</source>
        <translation>The solution is unique. It may be solvable with trial and error.</translation>
    </message>
    <message>
        <source>理由の調査は中止されました。</source>
        <translation>The search for the reason was stopped.</translation>
    </message>
    <message>
        <source>理由は調べきれませんでした（解の探索が長すぎます）。</source>
        <translation>The reason could not be found (the search for solutions takes too long).</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>メモリが不足しています。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>ファイルの形式が正しくありません。</source>
        <translation>The file is not of the right kind.</translation>
    </message>
    <message>
        <source>システムエラーが発生しました。</source>
        <translation>A system error occurred.</translation>
    </message>
    <message>
        <source>ファイル名が正しくありません。</source>
        <translation>The file name is not valid.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>デバイス I/O エラーです。</source>
        <translation>Device input/output error.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が不足しています。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ファイルの終わりを越えて読み込もうとしました。</source>
        <translation>Tried to read past the end of the file.</translation>
    </message>
    <message>
        <source>ディスクの準備ができていません。</source>
        <translation>The disk is not ready.</translation>
    </message>
    <message>
        <source>パスまたはファイルへのアクセスが拒否されました。</source>
        <translation>Access to the path or file was denied.</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>Path not found.</translation>
    </message>
    <message>
        <source>不明なエラーです。</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>空き容量が不足しているか、書き込み禁止デバイスです。</source>
        <translation>The disk is full or write-protected.</translation>
    </message>
    <message>
        <source>書き込み禁止デバイスやファイルが読取専用などで書き込みができませんでした。<byte value="xd"/>
WindowsNT/2000 の場合は書き込み権限があるか確認してください。</source>
        <translation>The file could not be written: the device is write-protected or the file is read-only.<byte value="xd"/>
Check that you have permission to write there.</translation>
    </message>
    <message>
        <source>エラーが発生しました。<byte value="xd"/><byte value="xd"/>エラー番号  %1<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>An error occurred.<byte value="xd"/><byte value="xd"/>Error number  %1<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです。開くファイルを選んでください。</source>
        <translation>This is a folder, not a file. Choose a file to open.</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>歴代スター  （下段コメント）</source>
        <translation>Hall of Fame  (comment below)</translation>
    </message>
    <message>
        <source>所 要 時 間</source>
        <translation>Time taken</translation>
    </message>
    <message>
        <source>歴代 No.%1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>クリア(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>未登録</source>
        <translation>(empty)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>プレビュー画面</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>お好み設定</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>クロスビーム(&amp;C)</source>
        <translation>&amp;Cross beam</translation>
    </message>
    <message>
        <source>自動要素チェック(&amp;F)</source>
        <translation>&amp;Auto clue check</translation>
    </message>
    <message>
        <source>サウンドを鳴らす(&amp;S)</source>
        <translation>&amp;Sound effects</translation>
    </message>
    <message>
        <source>壁紙の表示(&amp;W)</source>
        <translation>&amp;Wallpaper</translation>
    </message>
    <message>
        <source>タイルの種類(&amp;T)</source>
        <translation>&amp;Tile style</translation>
    </message>
    <message>
        <source>境界の濃さ(&amp;M)</source>
        <translation>Grid &amp;lines</translation>
    </message>
    <message>
        <source>ウィンドウ枠の色(&amp;B)</source>
        <translation>Window &amp;frame</translation>
    </message>
    <message>
        <source>テーマ%1</source>
        <translation>Theme %1</translation>
    </message>
    <message>
        <source>標準(&amp;N)</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>プレイヤ設定(&amp;P)...</source>
        <translation>&amp;Players...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>0:なし</source>
        <translation>0: none</translation>
    </message>
    <message>
        <source>1:薄い境界</source>
        <translation>1: light</translation>
    </message>
    <message>
        <source>2:標準</source>
        <translation>2: standard</translation>
    </message>
    <message>
        <source>3:少し濃い境界</source>
        <translation>3: darker</translation>
    </message>
    <message>
        <source>4:濃い境界</source>
        <translation>4: dark</translation>
    </message>
    <message>
        <source>枠の色に合わせる</source>
        <translation>Match the frame</translation>
    </message>
    <message>
        <source>黒タイル</source>
        <translation>Black tiles</translation>
    </message>
    <message>
        <source>ハート</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>水玉（水色）</source>
        <translation>Polka dots (blue)</translation>
    </message>
    <message>
        <source>水玉（赤色）</source>
        <translation>Polka dots (red)</translation>
    </message>
    <message>
        <source>星</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>四角推</source>
        <translation>Pyramids</translation>
    </message>
    <message>
        <source>渦巻き</source>
        <translation>Swirls</translation>
    </message>
    <message>
        <source>気まぐれ</source>
        <translation>Surprise me</translation>
    </message>
    <message>
        <source>カーソル位置のガイドラインを表示します。</source>
        <translation>Highlights the row and column under the pointer.</translation>
    </message>
    <message>
        <source>要素の並びとマス目が合うと自動的に要素をチェックします。</source>
        <translation>Ticks off a line&apos;s clues by itself once its cells match them.</translation>
    </message>
    <message>
        <source>効果音を鳴らします。</source>
        <translation>Plays sound effects.</translation>
    </message>
    <message>
        <source>ダイアログに壁紙が表示されます。</source>
        <translation>Shows wallpaper in the dialogs.</translation>
    </message>
    <message>
        <source>言語(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>システム</source>
        <translation>System</translation>
    </message>
    <message>
        <source>画面の言語を選びます。次回の起動から切り替わります。</source>
        <translation>Chooses the game&apos;s language; it changes at the next start.</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>サムネイル</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>画像書き込みエラー<byte value="xd"/>
</source>
        <translation>Picture write error<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>mo3ファイルの作成</source>
        <translation>Save as .mo3 Drawing</translation>
    </message>
    <message>
        <source>不正なファイルです。</source>
        <translation>The file is damaged or not a valid puzzle file.</translation>
    </message>
    <message>
        <source>画像を読み込めません。</source>
        <translation>The picture cannot be read.</translation>
    </message>
    <message>
        <source>拡張メタファイル (.emf) を読み込む機能はこの環境にはありません。</source>
        <translation>Enhanced metafiles (.emf) cannot be loaded on this system.</translation>
    </message>
    <message>
        <source>画像の大きさ (%1 × %2) が扱える範囲を超えています。</source>
        <translation>The picture&apos;s size (%1 × %2) is larger than can be handled.</translation>
    </message>
    <message>
        <source>色選択(&amp;C)</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>灰色(&amp;H)</source>
        <translation>Gr&amp;ey</translation>
    </message>
    <message>
        <source>赤色(&amp;R)</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>緑色(&amp;G)</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>青色(&amp;B)</source>
        <translation>&amp;Blue</translation>
    </message>
    <message>
        <source>パズルのイメージ</source>
        <translation>Puzzle preview</translation>
    </message>
    <message>
        <source>元 画 像</source>
        <translation>Original picture</translation>
    </message>
    <message>
        <source>しきい値(&amp;S)</source>
        <translation>Thre&amp;shold</translation>
    </message>
    <message>
        <source>色選択： 元画像から抽出する色を選択します。</source>
        <translation>Colour: the colour taken from the original picture.</translation>
    </message>
    <message>
        <source>しきい値： 黒マス、白マスの境目になる値です。</source>
        <translation>Threshold: the level between filled and empty.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PlayerIcons</name>
    <message>
        <source>溶けそうな三角</source>
        <translation>Melting triangle</translation>
    </message>
    <message>
        <source>ふわふわした×</source>
        <translation>Fluffy cross</translation>
    </message>
    <message>
        <source>クレヨン</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>サボテン</source>
        <translation>Cactus</translation>
    </message>
    <message>
        <source>はさみ</source>
        <translation>Scissors</translation>
    </message>
    <message>
        <source>シルクハット</source>
        <translation>Top hat</translation>
    </message>
    <message>
        <source>横から見たハート</source>
        <translation>Heart from the side</translation>
    </message>
    <message>
        <source>ト音記号</source>
        <translation>Treble clef</translation>
    </message>
    <message>
        <source>花</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>先生の小さな○</source>
        <translation>Teacher&apos;s little circle</translation>
    </message>
    <message>
        <source>消火器</source>
        <translation>Fire extinguisher</translation>
    </message>
    <message>
        <source>カニ</source>
        <translation>Crab</translation>
    </message>
    <message>
        <source>くちびる</source>
        <translation>Lips</translation>
    </message>
    <message>
        <source>10円玉</source>
        <translation>10-yen coin</translation>
    </message>
    <message>
        <source>100円玉</source>
        <translation>100-yen coin</translation>
    </message>
    <message>
        <source>旗</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>丸に浮き出した星</source>
        <translation>Star on a disc</translation>
    </message>
    <message>
        <source>ハケ</source>
        <translation>Paintbrush</translation>
    </message>
    <message>
        <source>変なマーク</source>
        <translation>Odd mark</translation>
    </message>
    <message>
        <source>時計</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>ハテナ</source>
        <translation>Question mark</translation>
    </message>
    <message>
        <source>四角いボタン</source>
        <translation>Square button</translation>
    </message>
    <message>
        <source>もりあがった○</source>
        <translation>Raised circle</translation>
    </message>
    <message>
        <source>爆弾</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>トランプのダイヤ</source>
        <translation>Diamond (cards)</translation>
    </message>
    <message>
        <source>スペード</source>
        <translation>Spade</translation>
    </message>
    <message>
        <source>デコボコした○</source>
        <translation>Bumpy circle</translation>
    </message>
    <message>
        <source>植物の芽</source>
        <translation>Sprout</translation>
    </message>
    <message>
        <source>変な矢印</source>
        <translation>Odd arrow</translation>
    </message>
    <message>
        <source>びっくりマーク</source>
        <translation>Exclamation mark</translation>
    </message>
    <message>
        <source>歌う女性</source>
        <translation>Singing woman</translation>
    </message>
    <message>
        <source>鉄の○</source>
        <translation>Iron ring</translation>
    </message>
    <message>
        <source>仁王立ちの男</source>
        <translation>Man standing tall</translation>
    </message>
    <message>
        <source>潮吹きクジラ</source>
        <translation>Spouting whale</translation>
    </message>
    <message>
        <source>ハート</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>クラブ</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>バラ</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>魔法陣</source>
        <translation>Magic circle</translation>
    </message>
    <message>
        <source>お月さま</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>太陽さん</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>たぬき</source>
        <translation>Raccoon dog</translation>
    </message>
    <message>
        <source>ポスト</source>
        <translation>Postbox</translation>
    </message>
    <message>
        <source>さかな</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>蝶ネクタイ</source>
        <translation>Bow tie</translation>
    </message>
    <message>
        <source>長靴</source>
        <translation>Wellington boot</translation>
    </message>
    <message>
        <source>泡</source>
        <translation>Bubbles</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>アイコン設定 - %1</source>
        <translation>Icon - %1</translation>
    </message>
    <message>
        <source>アイコンをクリックで選択。</source>
        <translation>Click an icon to choose it.</translation>
    </message>
    <message>
        <source>[ OK ] を押して決定します。</source>
        <translation>Press [ OK ] to confirm.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>選択されたアイコン： </source>
        <translation>Chosen icon: </translation>
    </message>
    <message>
        <source>プレイヤ1(&amp;A)</source>
        <translation>Player 1(&amp;A)</translation>
    </message>
    <message>
        <source>プレイヤ2(&amp;B)</source>
        <translation>Player 2(&amp;B)</translation>
    </message>
    <message>
        <source>プレイヤ3(&amp;C)</source>
        <translation>Player 3(&amp;C)</translation>
    </message>
    <message>
        <source>プレイヤ4(&amp;D)</source>
        <translation>Player 4(&amp;D)</translation>
    </message>
    <message>
        <source>アイコン設定(&amp;%1)...</source>
        <translation>Icon(&amp;%1)...</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>PDFファイルを保存できませんでした。</source>
        <translation>The PDF file could not be saved.</translation>
    </message>
    <message>
        <source>同じ名前の前のファイルはそのまま残っています。</source>
        <translation>The earlier file of the same name is left as it was.</translation>
    </message>
    <message>
        <source>%1 印刷 - 用紙横置き (PDFファイル)</source>
        <translation>%1 Print - landscape (PDF file)</translation>
    </message>
    <message>
        <source>%1 印刷 - 用紙縦置き (PDFファイル)</source>
        <translation>%1 Print - portrait (PDF file)</translation>
    </message>
    <message>
        <source>%1 印刷 - 用紙横置き (プリンタ: %2)</source>
        <translation>%1 Print - landscape (printer: %2)</translation>
    </message>
    <message>
        <source>%1 印刷 - 用紙縦置き (プリンタ: %2)</source>
        <translation>%1 Print - portrait (printer: %2)</translation>
    </message>
    <message>
        <source>パズルが用紙に収まらないため、%1 枚の用紙に分けて印刷します。</source>
        <translation>The puzzle does not fit on one sheet; it is printed across %1 sheets.</translation>
    </message>
    <message>
        <source>ドラッグで移動</source>
        <translation>Drag to move</translation>
    </message>
    <message>
        <source>ドラッグで表示位置を変更できます。</source>
        <translation>Drag the puzzle to move it on the page.</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>黒マス、白マスの状態も印刷する(&amp;M)</source>
        <translation>Print the fi&amp;lled and crossed cells</translation>
    </message>
    <message>
        <source>コメントを印刷する(&amp;C)</source>
        <translation>Print the &amp;comments</translation>
    </message>
    <message>
        <source>用紙に合わせて拡大(&amp;F)</source>
        <translation>Enlarge to &amp;fit the paper</translation>
    </message>
    <message>
        <source>出力先(&amp;O)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>用紙の設定(&amp;U)...</source>
        <translation>Page set&amp;up...</translation>
    </message>
    <message>
        <source>印刷開始(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PDFファイルに保存</source>
        <translation>Save as PDF file</translation>
    </message>
    <message>
        <source>PDFファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>puzzle</translation>
    </message>
    <message>
        <source>プリンタのエラーです。<byte value="xd"/>プリンタが設定されていない可能性があります。<byte value="xd"/>コントロールパネルで設定してください。</source>
        <translation>Printer error.<byte value="xd"/>No printer may be set up.<byte value="xd"/>Set one up in the system&apos;s printer settings.</translation>
    </message>
    <message>
        <source>プリンタの設定で失敗した箇所があります。</source>
        <translation>Some of the printer settings could not be applied.</translation>
    </message>
    <message>
        <source>プリンターのエラーが発生しました。</source>
        <translation>A printer error occurred.</translation>
    </message>
    <message>
        <source>プリンタの印刷可能範囲内にパズルが収まっていません。<byte value="xd"/>
プリンタドライバによっては不正な印字をする可能性があります。<byte value="xd"/>
<byte value="xd"/>
それでも印刷を開始しまか？</source>
        <translation>The puzzle does not fit inside the printer&apos;s printable area.<byte value="xd"/>
Some printer drivers may print it wrongly.<byte value="xd"/>
<byte value="xd"/>
Print anyway?</translation>
    </message>
    <message>
        <source>印刷を開始します。</source>
        <translation>Start printing.</translation>
    </message>
    <message>
        <source>プリンタが見つかりません。PDFファイルに保存できます。</source>
        <translation>No printer found. You can save a PDF file instead.</translation>
    </message>
    <message>
        <source>%1 (既定のプリンタ)</source>
        <translation>%1 (default printer)</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>不正なファイルです。</source>
        <translation>The file is damaged or not a valid puzzle file.</translation>
    </message>
    <message>
        <source>縦と横の合計が違う不正なファイルです。</source>
        <translation>The file is damaged: its row and column clues do not add up to the same total.</translation>
    </message>
    <message>
        <source>パズルを読み込めませんでした。<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>The puzzle could not be read.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>パズルを保存するファイル名が見つかりません。<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>There is no file name to save the puzzle to.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>マウスでお絵描き入力によるファイルは起動時に選択できません。</source>
        <translation>A drawing (.mo3) cannot be opened at start-up; open it in the drawing editor.</translation>
    </message>
    <message>
        <source>利用可能なファイル形式ではありません。</source>
        <translation>This file format cannot be used.</translation>
    </message>
    <message>
        <source>未設定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>激易</source>
        <translation>Very easy</translation>
    </message>
    <message>
        <source>易</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>難</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>激難</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>0：未設定</source>
        <translation>0: Not set</translation>
    </message>
    <message>
        <source>1：非常に易しい</source>
        <translation>1: Very easy</translation>
    </message>
    <message>
        <source>2：易しい</source>
        <translation>2: Easy</translation>
    </message>
    <message>
        <source>3：標準</source>
        <translation>3: Medium</translation>
    </message>
    <message>
        <source>4：難しい</source>
        <translation>4: Hard</translation>
    </message>
    <message>
        <source>5：非常に難しい</source>
        <translation>5: Very hard</translation>
    </message>
    <message>
        <source>作成者：</source>
        <translation>Made by: </translation>
    </message>
    <message>
        <source>入力者：</source>
        <translation>Entered by: </translation>
    </message>
    <message>
        <source>設定を保存できませんでした。前回の設定ファイルはそのまま残っています。</source>
        <translation>The settings could not be saved. The previous settings file is left as it was.</translation>
    </message>
</context>
<context>
    <name>PuzzleImport</name>
    <message>
        <source>大きさ %1 × %2 のパズルは読めません（1 … %3）。</source>
        <translation>A puzzle of %1 × %2 cannot be read (sides of 1 … %3).</translation>
    </message>
    <message>
        <source>手がかりの行の数が大きさと合いません。</source>
        <translation>The number of clue lines does not match the size.</translation>
    </message>
    <message>
        <source>上から %1 行目の手がかり %2 が正しくありません（1 … %3）。</source>
        <translation>Row %1: the clue %2 is not valid (1 … %3).</translation>
    </message>
    <message>
        <source>左から %1 列目の手がかり %2 が正しくありません（1 … %3）。</source>
        <translation>Column %1: the clue %2 is not valid (1 … %3).</translation>
    </message>
    <message>
        <source>上から %1 行目の手がかりが幅 %2 に収まりません。</source>
        <translation>Row %1: the clues do not fit in a width of %2.</translation>
    </message>
    <message>
        <source>左から %1 列目の手がかりが高さ %2 に収まりません。</source>
        <translation>Column %1: the clues do not fit in a height of %2.</translation>
    </message>
    <message>
        <source>縦と横の手がかりの合計が違います（横 %1、縦 %2）。</source>
        <translation>The row and column clues add up to different totals (rows %1, columns %2).</translation>
    </message>
    <message>
        <source>解の絵の大きさが違います。</source>
        <translation>The solution picture has the wrong size.</translation>
    </message>
    <message>
        <source>解の絵が上から %1 行目の手がかりと合いません。</source>
        <translation>The solution picture does not match the clues of row %1.</translation>
    </message>
    <message>
        <source>解の絵が左から %1 列目の手がかりと合いません。</source>
        <translation>The solution picture does not match the clues of column %1.</translation>
    </message>
    <message>
        <source>利用可能なファイル形式ではありません。</source>
        <translation>This file format cannot be used.</translation>
    </message>
    <message>
        <source>ファイルを読めません（%1）。</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1 が二度あります。</source>
        <translation>%1 is given twice.</translation>
    </message>
    <message>
        <source>%1 の値「%2」が正しくありません（1 … %3）。</source>
        <translation>The value &quot;%2&quot; of %1 is not valid (1 … %3).</translation>
    </message>
    <message>
        <source>手がかり「%1」が読めません。</source>
        <translation>The clue &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>色つきの手がかり「%1」には対応していません。</source>
        <translation>Coloured clues such as &quot;%1&quot; are not supported.</translation>
    </message>
    <message>
        <source>手がかり %1 は大きすぎます（%2 まで）。</source>
        <translation>The clue %1 is too large (at most %2).</translation>
    </message>
    <message>
        <source>%1 の手がかりの行が %2 行より多くあります。</source>
        <translation>%1 has more than %2 clue lines.</translation>
    </message>
    <message>
        <source>%1 の手がかりの行が %2 行ありません（%3 行だけです）。</source>
        <translation>%1 needs %2 clue lines but has only %3.</translation>
    </message>
    <message>
        <source>rows か columns の外に手がかりの行があります。</source>
        <translation>A clue line stands outside rows and columns.</translation>
    </message>
    <message>
        <source>%1 より前に %2 が必要です。</source>
        <translation>%2 must come before %1.</translation>
    </message>
    <message>
        <source>goal が二度あります。</source>
        <translation>goal is given twice.</translation>
    </message>
    <message>
        <source>%1 がありません。</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 の手がかりがありません。</source>
        <translation>The %1 clues are missing.</translation>
    </message>
    <message>
        <source>goal に色が二つ以上あります。カラーのパズルには対応していません。</source>
        <translation>goal has more than two colours. Colour puzzles are not supported.</translation>
    </message>
    <message>
        <source>goal のマスの数 %1 が %2 × %3 = %4 と違います。</source>
        <translation>goal has %1 cells, not %2 × %3 = %4.</translation>
    </message>
    <message>
        <source>&lt;count color=&quot;%1&quot;&gt;: 色つきの手がかりには対応していません。</source>
        <translation>&lt;count color=&quot;%1&quot;&gt;: coloured clues are not supported.</translation>
    </message>
    <message>
        <source>&lt;count&gt; の値「%1」が読めません。</source>
        <translation>The &lt;count&gt; value &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>&lt;count&gt; の値 %1 は大きすぎます（%2 まで）。</source>
        <translation>The &lt;count&gt; value %1 is too large (at most %2).</translation>
    </message>
    <message>
        <source>&lt;puzzle type=&quot;%1&quot;&gt; の形には対応していません。</source>
        <translation>&lt;puzzle type=&quot;%1&quot;&gt; puzzles are not supported.</translation>
    </message>
    <message>
        <source>&lt;clues type=&quot;%1&quot;&gt; の形には対応していません。</source>
        <translation>&lt;clues type=&quot;%1&quot;&gt; is not supported.</translation>
    </message>
    <message>
        <source>&lt;clues type=&quot;%1&quot;&gt; が二度あります。</source>
        <translation>&lt;clues type=&quot;%1&quot;&gt; is given twice.</translation>
    </message>
    <message>
        <source>%1 行目: &lt;image&gt; の %2 行目のマスの数 %3 が幅 %4 と違います。</source>
        <translation>Line %1: row %2 of &lt;image&gt; has %3 cells, not the width %4.</translation>
    </message>
    <message>
        <source>%1 行目: &lt;image&gt;: 行の外に文字「%2」があります。</source>
        <translation>Line %1: &lt;image&gt;: the character &quot;%2&quot; stands outside a row.</translation>
    </message>
    <message>
        <source>%1 行目: &lt;image&gt;: 決まっていないマスのある解は読めません。</source>
        <translation>Line %1: &lt;image&gt;: a solution with undecided cells cannot be read.</translation>
    </message>
    <message>
        <source>%1 行目: &lt;image&gt;: 文字「%2」の色が &lt;color&gt; にありません。</source>
        <translation>Line %1: &lt;image&gt;: the character &quot;%2&quot; has no colour in &lt;color&gt;.</translation>
    </message>
    <message>
        <source>%1 行目: &lt;image&gt;: 色「%2」があります。カラーのパズルには対応していません。</source>
        <translation>Line %1: &lt;image&gt;: it uses the colour &quot;%2&quot;. Colour puzzles are not supported.</translation>
    </message>
    <message>
        <source>%1 行目: &lt;image&gt; の行の数 %2 が高さ %3 と違います。</source>
        <translation>Line %1: &lt;image&gt; has %2 rows, not the height %3.</translation>
    </message>
    <message>
        <source>1 行目: XML として読めません: %1</source>
        <translation>Line 1: not readable as XML: %1</translation>
    </message>
    <message>
        <source>XML として読めません: %1</source>
        <translation>Not readable as XML: %1</translation>
    </message>
    <message>
        <source>XML の要素がありません。</source>
        <translation>There is no XML element.</translation>
    </message>
    <message>
        <source>&lt;puzzleset&gt; に &lt;puzzle&gt; がありません。</source>
        <translation>&lt;puzzleset&gt; holds no &lt;puzzle&gt;.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; はパズルの XML ではありません（&lt;puzzleset&gt; か &lt;puzzle&gt; が必要です）。</source>
        <translation>&lt;%1&gt; is not puzzle XML (&lt;puzzleset&gt; or &lt;puzzle&gt; is needed).</translation>
    </message>
    <message>
        <source>&lt;clues type=&quot;%1&quot;&gt; がありません。</source>
        <translation>&lt;clues type=&quot;%1&quot;&gt; is missing.</translation>
    </message>
</context>
<context>
    <name>PuzzleList</name>
    <message>
        <source>無効なパズルセット（選択できません）</source>
        <translation>Invalid puzzle set (cannot be chosen)</translation>
    </message>
    <message>
        <source>パズル一覧表示</source>
        <translation>Puzzle List</translation>
    </message>
    <message>
        <source>▲ 上へ(&amp;U)</source>
        <translation>▲ &amp;Up</translation>
    </message>
    <message>
        <source>下へ(&amp;D) ▼</source>
        <translation>&amp;Down ▼</translation>
    </message>
    <message>
        <source>選択(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>パズルセットの選択</source>
        <translation>Choose a Puzzle Set</translation>
    </message>
    <message>
        <source>パズルの選択</source>
        <translation>Choose a Puzzle</translation>
    </message>
    <message>
        <source>パズルフォルダを作成できませんでした。<byte value="xd"/>
</source>
        <translation>The puzzle folder could not be created.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>付属のパズルの一部をパズルフォルダにコピーできませんでした。<byte value="xd"/>
</source>
        <translation>Some of the bundled puzzles could not be copied into the puzzle folder.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>空き容量を確保すると、次回の起動時に残りをコピーします。<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Free up some disk space and the rest will be copied at the next start.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ほか %1 個のファイル<byte value="xd"/>
</source>
        <translation>and %1 more files<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>大きさ：%1 × %2&#x3000;レベル：%3 %4</source>
        <translation>Size: %1 × %2   Level: %3 %4</translation>
    </message>
    <message>
        <source>パズルフォルダが見つかりません。</source>
        <translation>The puzzle folder cannot be found.</translation>
    </message>
    <message>
        <source>パズルセットを選択して [選択] ボタンをクリックしてください。</source>
        <translation>Choose a puzzle set and click [Select].</translation>
    </message>
    <message>
        <source>パズルを選択して [選択] ボタンをクリックしてください。</source>
        <translation>Choose a puzzle and click [Select].</translation>
    </message>
</context>
<context>
    <name>RandomPuzzle</name>
    <message>
        <source>ランダム問題 %1×%2 %3 シード:%4</source>
        <translation>Random %1×%2 %3 seed:%4</translation>
    </message>
    <message>
        <source>%1: フォルダを作成できません。</source>
        <translation>%1: the folder cannot be created.</translation>
    </message>
    <message>
        <source>易しい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>難しい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>激難</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>パズルの幅と高さは 5 から 50 までの数で指定してください。</source>
        <translation>Give the puzzle&apos;s width and height as numbers from 5 to 50.</translation>
    </message>
    <message>
        <source>難易度は 1（易しい）から 4（激難）までで指定してください。</source>
        <translation>Give the difficulty from 1 (easy) to 4 (very hard).</translation>
    </message>
    <message>
        <source>シードが空です。</source>
        <translation>The seed is empty.</translation>
    </message>
    <message>
        <source>シードは半角の英字・数字・「-」・「_」で 24 文字までにしてください。</source>
        <translation>A seed is up to 24 characters: letters, digits, &quot;-&quot; and &quot;_&quot;.</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>ランダム問題</source>
        <translation>Random Puzzle</translation>
    </message>
    <message>
        <source>大きさ(&amp;S)</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>横(&amp;X)</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>縦(&amp;Y)</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>難易度(&amp;D)</source>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>空欄なら自動で決めます</source>
        <translation>Leave empty for a random one</translation>
    </message>
    <message>
        <source>同じ大きさ・難易度・シードからは同じ問題ができます</source>
        <translation>The same size, difficulty and seed always make the same puzzle</translation>
    </message>
    <message>
        <source>シード(&amp;E)</source>
        <translation>S&amp;eed</translation>
    </message>
    <message>
        <source>作成(&amp;O)</source>
        <translation>&amp;Make</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>作成中…</source>
        <translation>Making the puzzle…</translation>
    </message>
    <message>
        <source>作成中… %1 枚目の絵を検証しています</source>
        <translation>Making the puzzle… checking picture %1</translation>
    </message>
    <message>
        <source>中止しました。</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>この条件に合う問題を作れませんでした。<byte value="xd"/>シード、大きさ、難易度のどれかを変えてください。</source>
        <translation>No puzzle could be made to these settings.<byte value="xd"/>Change the seed, the size or the difficulty.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source> %1分 %2秒</source>
        <translation> %1 min %2 s</translation>
    </message>
    <message>
        <source>おめでとうございます！ あなたは歴代 No.%1 です。</source>
        <translation>Congratulations! You are No. %1 in the hall of fame.</translation>
    </message>
    <message>
        <source>歴代スター</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>歴代スターをクリアします。</source>
        <translation>Clear the hall of fame.</translation>
    </message>
    <message>
        <source>歴代スター入力</source>
        <translation>Hall of Fame Entry</translation>
    </message>
    <message>
        <source>足跡を残す場合にはプレイヤ名を入力してください。</source>
        <translation>Enter your player name to leave your mark.</translation>
    </message>
    <message>
        <source>プレイヤ設定</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>パズルの選択時、解いたことのある問題にこのアイコンが表示されます。</source>
        <translation>When you choose a puzzle, this icon marks the puzzles you have solved.</translation>
    </message>
    <message>
        <source>ここでの設定は「お好み設定」で<byte value="xd"/>
「キャンセル」を選択しても取り消されません。</source>
        <translation>Changes made here are kept even if you choose<byte value="xd"/>
&quot;Cancel&quot; in the Options dialog.</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <source>サイズ入力</source>
        <translation>Puzzle Size</translation>
    </message>
    <message>
        <source>横サイズ(&amp;X)</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>横ｻｲｽﾞ</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>縦サイズ(&amp;Y)</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>縦ｻｲｽﾞ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>横要素数(&amp;H)</source>
        <translation>&amp;Row clues</translation>
    </message>
    <message>
        <source>横要素数</source>
        <translation>Clues per row</translation>
    </message>
    <message>
        <source>縦要素数(&amp;V)</source>
        <translation>&amp;Column clues</translation>
    </message>
    <message>
        <source>縦要素数</source>
        <translation>Clues per column</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StarEntry</name>
    <message>
        <source>名前(&amp;N)</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>コメント(&amp;C)</source>
        <translation>&amp;Comment</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>不正なコマンドラインです</source>
        <translation>Invalid command line</translation>
    </message>
    <message>
        <source>「Zemlitta」を終了します。</source>
        <translation>Quit Zemlitta.</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>利用可能なファイル形式ではありません。</source>
        <translation>This file format cannot be used.</translation>
    </message>
    <message>
        <source>パズルファイルではありません。</source>
        <translation>This is not a puzzle file.</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています。</source>
        <translation>The file ends too early.</translation>
    </message>
    <message>
        <source>不正なファイルです。</source>
        <translation>The file is damaged or not a valid puzzle file.</translation>
    </message>
    <message>
        <source>縦と横の合計が違う不正なファイルです。</source>
        <translation>The file is damaged: its row and column clues do not add up to the same total.</translation>
    </message>
    <message>
        <source>パズルとして成立しました。<byte value="xd"/><byte value="xd"/>サイズ  横：%1   縦：%2<byte value="xd"/>要素数  横：%3   縦：%4</source>
        <translation>The puzzle works.<byte value="xd"/><byte value="xd"/>Size  width: %1   height: %2<byte value="xd"/>Most clues  per row: %3   per column: %4</translation>
    </message>
    <message>
        <source>背理法なしで解くことはできませんでした。</source>
        <translation>It could not be solved without trial and error.</translation>
    </message>
    <message>
        <source>パズルとして成立しませんでした。</source>
        <translation>It does not work as a puzzle.</translation>
    </message>
</context>
</TS>
