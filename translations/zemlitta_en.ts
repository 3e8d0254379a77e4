<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Application</name>
    <message>
        <source>このゲームは 640x480以上のワークエリアがないと快適に遊ぶことができません。<byte value="xd"/>
ウィンドウを閉じることができない場合は、Alt+F4で閉じてください。</source>
        <translation>This game needs a work area of at least 640x480 to play comfortably.<byte value="xd"/>
If a window cannot be closed, close it with Alt+F4.</translation>
    </message>
    <message>
        <source>256色以下の環境では色化けするなど正しく動作しません。</source>
        <translation>With 256 colours or fewer the game does not look or work right.</translation>
    </message>
</context>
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
<context>
    <name>Companions</name>
    <message>
        <source>横の数字</source>
        <translation>Row Clues</translation>
    </message>
    <message>
        <source>縦の数字</source>
        <translation>Column Clues</translation>
    </message>
    <message>
        <source>縮小図</source>
        <translation>Mini View</translation>
    </message>
    <message>
        <source>BMPで書き出し</source>
        <translation>Export as BMP</translation>
    </message>
    <message>
        <source>サムネイル画像 (*.bmp)</source>
        <translation>Thumbnail picture (*.bmp)</translation>
    </message>
    <message>
        <source>拡張子は [bmp]でないといけません。</source>
        <translation>The file name must end in .bmp.</translation>
    </message>
    <message>
        <source>ツールボックス</source>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>パズルセットを開きます</source>
        <translation>Open a puzzle set</translation>
    </message>
    <message>
        <source>前のパズルに戻ります</source>
        <translation>Back to the previous puzzle</translation>
    </message>
    <message>
        <source>次のパズルにチャレンジ</source>
        <translation>On to the next puzzle</translation>
    </message>
    <message>
        <source>現在の状態を保存します</source>
        <translation>Save your progress</translation>
    </message>
    <message>
        <source>メインメニューへ戻ります</source>
        <translation>Back to the main menu</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>「%1」は終了処理をしています...</source>
        <translation>%1 is closing...</translation>
    </message>
    <message>
        <source>「%1」はおもしろかったですか？</source>
        <translation>Did you enjoy %1?</translation>
    </message>
    <message>
        <source>「%1」は老化現象防止に役立つソフトです。</source>
        <translation>%1 keeps your brain young.</translation>
    </message>
    <message>
        <source>「%1」は大人気なんですよ。</source>
        <translation>%1 is really popular, you know.</translation>
    </message>
    <message>
        <source>「%1」は若い女性に大人気です。</source>
        <translation>%1 is a big hit with young women.</translation>
    </message>
    <message>
        <source>「%1」はハマってしまうゲームなんです。</source>
        <translation>%1 is the kind of game you get hooked on.</translation>
    </message>
    <message>
        <source>「%1」の虜になってしまいましたか？</source>
        <translation>Has %1 won you over?</translation>
    </message>
    <message>
        <source>「%1」の中毒になってしまいましたか？</source>
        <translation>Are you hooked on %1 yet?</translation>
    </message>
    <message>
        <source>「%1」の中毒レベルアップ!!</source>
        <translation>%1 addiction level up!!</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Simpson 形式のパズル (*.non)</source>
        <translation>Puzzle in Simpson&apos;s format (*.non)</translation>
    </message>
    <message>
        <source>XML 形式のパズル (*.xml)</source>
        <translation>Puzzle in XML format (*.xml)</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>puzzle</translation>
    </message>
    <message>
        <source>エクスポート</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 は既にあります。<byte value="xd"/>
上書きしますか？</source>
        <translation>%1 already exists.<byte value="xd"/>
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zemlitta ヘルプ</source>
        <translation>Zemlitta Help</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>とりあえず遊ぶ</source>
        <translation>Quick Play</translation>
    </message>
    <message>
        <source>お絵描き入力</source>
        <translation>Draw a Puzzle</translation>
    </message>
    <message>
        <source>ランダム問題</source>
        <translation>Random Puzzle</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>お絵かきロジック</source>
        <translation>Picture Logic Puzzles</translation>
    </message>
    <message>
        <source>数字のヒントからマスを塗って、
隠れた絵を完成させましょう。</source>
        <translation>Fill in cells from the number clues
and reveal the hidden picture.</translation>
    </message>
</context>
<context>
    <name>Mascot</name>
    <message>
        <source>ミニキャラ</source>
        <translation>Mascot</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>とりあえず遊ぶ(&amp;G)...</source>
        <translation>&amp;Quick Play...</translation>
    </message>
    <message>
        <source>パズルセットを開き、遊びます。</source>
        <translation>Opens a puzzle set and starts playing.</translation>
    </message>
    <message>
        <source>新しいパズルを開く(&amp;N)...</source>
        <translation>&amp;Open Puzzle...</translation>
    </message>
    <message>
        <source>新しいパズルを開きます。</source>
        <translation>Opens a puzzle.</translation>
    </message>
    <message>
        <source>パズルの上書き保存(&amp;S)</source>
        <translation>&amp;Save Puzzle</translation>
    </message>
    <message>
        <source>パズルを上書き保存します。</source>
        <translation>Saves the puzzle over its file.</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>パズルを印刷します。</source>
        <translation>Prints the puzzle.</translation>
    </message>
    <message>
        <source>既存のパズルを手入力(&amp;H)</source>
        <translation>Enter &amp;Clues by Hand</translation>
    </message>
    <message>
        <source>雑誌などのパズルを入力するモードへ移行します。</source>
        <translation>Switches to typing in the clues of a puzzle from a magazine or a book.</translation>
    </message>
    <message>
        <source>マウスでお絵描き入力(&amp;M)</source>
        <translation>&amp;Draw a Puzzle</translation>
    </message>
    <message>
        <source>自作パズルを作成します。</source>
        <translation>Makes a puzzle of your own by drawing it.</translation>
    </message>
    <message>
        <source>メインメニューへ戻る(&amp;R)</source>
        <translation>Back to Main &amp;Menu</translation>
    </message>
    <message>
        <source>メインメニューへ戻ります。</source>
        <translation>Back to the main menu.</translation>
    </message>
    <message>
        <source>%1の終了(&amp;X)</source>
        <translation>E&amp;xit %1</translation>
    </message>
    <message>
        <source>%1を終了します。</source>
        <translation>Quits %1.</translation>
    </message>
    <message>
        <source>ランダム問題(&amp;R)...</source>
        <translation>&amp;Random Puzzle...</translation>
    </message>
    <message>
        <source>大きさと難易度を選んで、新しいパズルを作ります。</source>
        <translation>Makes a new puzzle of the size and difficulty you choose.</translation>
    </message>
    <message>
        <source>エクスポート(&amp;X)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>パズルを他のソフトで開ける形式（.non、XML）で書き出します。</source>
        <translation>Writes the puzzle in a format other programs open (.non, XML).</translation>
    </message>
    <message>
        <source>一時保存(&amp;S)</source>
        <translation>Quick &amp;Save</translation>
    </message>
    <message>
        <source>パズルを一時保存します。</source>
        <translation>Keeps the puzzle as it is now, to come back to later.</translation>
    </message>
    <message>
        <source>一時保存の復旧(&amp;R)</source>
        <translation>&amp;Restore Quick Save</translation>
    </message>
    <message>
        <source>一時保存したパズルを戻します。</source>
        <translation>Goes back to the quick-saved puzzle.</translation>
    </message>
    <message>
        <source>マス目を大きく表示(&amp;B)</source>
        <translation>&amp;Bigger Cells</translation>
    </message>
    <message>
        <source>マス目を大きく表示します。</source>
        <translation>Shows the cells bigger.</translation>
    </message>
    <message>
        <source>マス目を小さく表示(&amp;L)</source>
        <translation>Sma&amp;ller Cells</translation>
    </message>
    <message>
        <source>マス目を小さく表示します。</source>
        <translation>Shows the cells smaller.</translation>
    </message>
    <message>
        <source>1つ進む(&amp;N)</source>
        <translation>Re&amp;do</translation>
    </message>
    <message>
        <source>1つ次の状態に進めます。</source>
        <translation>Redoes the last undone move.</translation>
    </message>
    <message>
        <source>1つ戻る(&amp;Z)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>1つ前の状態に戻します。</source>
        <translation>Undoes the last move.</translation>
    </message>
    <message>
        <source>お好み設定(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>自分流の設定をします。</source>
        <translation>Sets the game up the way you like it.</translation>
    </message>
    <message>
        <source>サウンド設定(&amp;E)...</source>
        <translation>Sound S&amp;ettings...</translation>
    </message>
    <message>
        <source>サウンドの設定を開きます。</source>
        <translation>Opens the sound settings.</translation>
    </message>
    <message>
        <source>最初からやり直し(&amp;H)</source>
        <translation>Start &amp;Over</translation>
    </message>
    <message>
        <source>パズルを白紙状態にします。</source>
        <translation>Clears the grid.</translation>
    </message>
    <message>
        <source>手がかり(&amp;A)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>手がかりを教えてくれます。背理法はサポートしていません。</source>
        <translation>Shows a hint. Hints never use trial and error.</translation>
    </message>
    <message>
        <source>作成者のコメント(&amp;C)</source>
        <translation>Author&apos;s &amp;Comment</translation>
    </message>
    <message>
        <source>作成者のコメント（ヒントなど）を表示します。</source>
        <translation>Shows the author&apos;s comment (a hint, for example).</translation>
    </message>
    <message>
        <source>歴代スターの表示(&amp;S)</source>
        <translation>Hall of &amp;Fame</translation>
    </message>
    <message>
        <source>このパズルを早く解いた人を紹介します。</source>
        <translation>Shows who solved this puzzle fastest.</translation>
    </message>
    <message>
        <source>縮小図の表示(&amp;M)</source>
        <translation>&amp;Mini View</translation>
    </message>
    <message>
        <source>縮小図の On/Off を切り替えます。</source>
        <translation>Shows or hides the mini view.</translation>
    </message>
    <message>
        <source>ツールボックスの表示(&amp;T)</source>
        <translation>&amp;Toolbox</translation>
    </message>
    <message>
        <source>ツールボックスの On/Off を切り替えます。</source>
        <translation>Shows or hides the toolbox.</translation>
    </message>
    <message>
        <source>ミニキャラの表示(&amp;G)</source>
        <translation>M&amp;ascot</translation>
    </message>
    <message>
        <source>ミニキャラの On/Off を切り替えます。</source>
        <translation>Shows or hides the mascot.</translation>
    </message>
    <message>
        <source>次のパズル(&amp;7)</source>
        <translation>&amp;Next Puzzle</translation>
    </message>
    <message>
        <source>次のパズルを読み込みます。</source>
        <translation>Opens the next puzzle.</translation>
    </message>
    <message>
        <source>前のパズル(&amp;6)</source>
        <translation>&amp;Previous Puzzle</translation>
    </message>
    <message>
        <source>前のパズルを読み込みます。</source>
        <translation>Opens the previous puzzle.</translation>
    </message>
    <message>
        <source>パズルの選択(&amp;N)</source>
        <translation>Choo&amp;se Puzzle</translation>
    </message>
    <message>
        <source>現在のグループファイルの一覧を表示します。</source>
        <translation>Lists the puzzles of the current set.</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>オンラインヘルプの目次を表示します。</source>
        <translation>Shows the help&apos;s contents.</translation>
    </message>
    <message>
        <source>製品情報(&amp;U)</source>
        <translation>Product &amp;Page</translation>
    </message>
    <message>
        <source>ノルヴェルのサイトをWEBブラウザに表示します。</source>
        <translation>Opens the game&apos;s web site in your browser.</translation>
    </message>
    <message>
        <source>サポートへEメール(&amp;E)</source>
        <translation>&amp;E-mail Support</translation>
    </message>
    <message>
        <source>お気づきの点を気軽にEメールでお願いします。</source>
        <translation>Tell us what you noticed: just send an e-mail.</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>%1のバージョン情報を表示します。</source>
        <translation>Shows the version of %1.</translation>
    </message>
    <message>
        <source>サイズを大きく(&amp;B)</source>
        <translation>&amp;Bigger</translation>
    </message>
    <message>
        <source>サイズを小さく(&amp;L)</source>
        <translation>Sma&amp;ller</translation>
    </message>
    <message>
        <source>BMPで書き出し(&amp;E)...</source>
        <translation>&amp;Export as BMP...</translation>
    </message>
    <message>
        <source>新しいパズルを作成(&amp;H)</source>
        <translation>&amp;New Puzzle</translation>
    </message>
    <message>
        <source>パズルを開く(&amp;O)...</source>
        <translation>&amp;Open Puzzle...</translation>
    </message>
    <message>
        <source>名前を付けてパズルの保存(&amp;A)...</source>
        <translation>Save Puzzle &amp;As...</translation>
    </message>
    <message>
        <source>画像の読み込み(&amp;K)...</source>
        <translation>Import Pictur&amp;e...</translation>
    </message>
    <message>
        <source>画像の貼り付け(&amp;P)...</source>
        <translation>&amp;Paste Picture...</translation>
    </message>
    <message>
        <source>パズルサイズの変更(&amp;C)...</source>
        <translation>&amp;Change Size...</translation>
    </message>
    <message>
        <source>通常パズル(&amp;4)</source>
        <translation>&amp;Puzzle View</translation>
    </message>
    <message>
        <source>完成パズル(&amp;5)</source>
        <translation>&amp;Finished Picture</translation>
    </message>
    <message>
        <source>通常パズルを重ね合わせ(&amp;6)</source>
        <translation>&amp;Overlay Puzzle View</translation>
    </message>
    <message>
        <source>黒マス白マスの反転(&amp;W)</source>
        <translation>&amp;Invert Cells</translation>
    </message>
    <message>
        <source>コメント、レベルの入力(&amp;C)...</source>
        <translation>&amp;Comment and Level...</translation>
    </message>
    <message>
        <source>パズルの情報(&amp;I)</source>
        <translation>Puzzle &amp;Info</translation>
    </message>
    <message>
        <source>パズル検証の開始(&amp;T)</source>
        <translation>&amp;Start Checking</translation>
    </message>
    <message>
        <source>パズル検証の停止(&amp;Q)</source>
        <translation>S&amp;top Checking</translation>
    </message>
    <message>
        <source>テストに背理法を使う(&amp;A)</source>
        <translation>&amp;Allow Guessing in the Check</translation>
    </message>
    <message>
        <source>ツールボックスの表示(&amp;P)</source>
        <translation>T&amp;oolbox</translation>
    </message>
    <message>
        <source>ツール作業&#x3000;元に戻す(&amp;U)</source>
        <translation>&amp;Undo Tool Action</translation>
    </message>
    <message>
        <source>新しいパズルを入力(&amp;H)</source>
        <translation>&amp;New Puzzle</translation>
    </message>
    <message>
        <source>パズルの保存(&amp;S)...</source>
        <translation>&amp;Save Puzzle...</translation>
    </message>
    <message>
        <source>要素の挿入(&amp;I)</source>
        <translation>&amp;Insert Line</translation>
    </message>
    <message>
        <source>要素の削除(&amp;D)</source>
        <translation>&amp;Delete Line</translation>
    </message>
    <message>
        <source>mo3ファイルの作成(&amp;M)...</source>
        <translation>Save as .&amp;mo3 Drawing...</translation>
    </message>
    <message>
        <source>マウスでお絵描き入力で利用できる形式のファイルを書き出します。</source>
        <translation>Writes a drawing file the drawing editor opens.</translation>
    </message>
    <message>
        <source>矛盾している数字を赤で表示</source>
        <translation>Show Contradicted Clues in Red</translation>
    </message>
    <message>
        <source>塗ったマスと矛盾している行と列の数字を赤で表示します。</source>
        <translation>Shows in red the clues of rows and columns that disagree with your cells.</translation>
    </message>
    <message>
        <source>切り取り(&amp;X)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>合成貼り付け(&amp;M)</source>
        <translation>&amp;Merge Paste</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Backspace</translation>
    </message>
</context>
<context>
    <name>MenuTips</name>
    <message>
        <source>カーソルキーでも操作ができます。</source>
        <translation>You can play with the arrow keys too.</translation>
    </message>
    <message>
        <source>[ Q,T ]:黒マス  [ W,R ]:白マス [ E ]:未確定マス</source>
        <translation>[ Q,T ]: fill  [ W,R ]: cross out  [ E ]: clear</translation>
    </message>
    <message>
        <source>最新情報は https://zemlitta.example/</source>
        <translation>News at https://zemlitta.example/</translation>
    </message>
    <message>
        <source>お問い合わせはE-メールで support@zemlitta.example</source>
        <translation>Questions? E-mail support@zemlitta.example</translation>
    </message>
    <message>
        <source>「%1」はオンラインソフト出身です。</source>
        <translation>%1 started out as a download game.</translation>
    </message>
    <message>
        <source>初心者に分かりやすいインタフェース作りに仕上がっています。</source>
        <translation>The controls are made to be easy for beginners.</translation>
    </message>
    <message>
        <source>ファイルのドラッグ＆ドロップに対応しています。</source>
        <translation>You can drag and drop puzzle files onto the window.</translation>
    </message>
    <message>
        <source>手入力時の2桁入力は、2桁入力後｢+｣を入れます。</source>
        <translation>When entering clues, type a two-digit number followed by &quot;+&quot;.</translation>
    </message>
    <message>
        <source>自動パズルチェックは大変高速です。</source>
        <translation>The automatic puzzle check is very fast.</translation>
    </message>
    <message>
        <source>目の保護のため、60分以上連続で遊ばないようにしましょう。</source>
        <translation>Rest your eyes: don&apos;t play for more than an hour at a stretch.</translation>
    </message>
    <message>
        <source>手入力モードで「-」を押すと、一つ戻ることができます。</source>
        <translation>When entering clues, press &quot;-&quot; to step back one.</translation>
    </message>
    <message>
        <source>中毒性のあるゲームですので、忙しい人はプレイしないように（笑）</source>
        <translation>This game is addictive. Busy people, beware! :)</translation>
    </message>
    <message>
        <source>[Ctrl]+C：一時保存&#x3000;&#x3000;[Ctrl]+V：一時保存の復旧</source>
        <translation>[Ctrl]+C: quick save    [Ctrl]+V: restore quick save</translation>
    </message>
    <message>
        <source>未確定マスに戻すには、ダブルクリックしてドラッグします。</source>
        <translation>To clear cells, double-click and drag.</translation>
    </message>
    <message>
        <source>「お好み設定」でいろいろな設定が出来ます。</source>
        <translation>Options lets you set up the game your way.</translation>
    </message>
    <message>
        <source>「%1」中毒患者続出中です。</source>
        <translation>More and more players are hooked on %1.</translation>
    </message>
    <message>
        <source>中央ボタンは左右ボタン同時押しと同様に未確定マスに戻します。</source>
        <translation>The middle button clears cells, as both buttons together do.</translation>
    </message>
    <message>
        <source>Zemlittaは学生、主婦に人気のあるパズルです。</source>
        <translation>Zemlitta is a favourite with students and busy parents.</translation>
    </message>
    <message>
        <source>ホイールで上下スクロール、[Shift]を押しながら左右スクロールします。</source>
        <translation>The wheel scrolls up and down; with [Shift] held, left and right.</translation>
    </message>
    <message>
        <source>[Ctrl]+ホイールでサイズ変更が可能です。</source>
        <translation>[Ctrl]+wheel changes the cell size.</translation>
    </message>
    <message>
        <source>パズル開始時に [Shift]を押していると、歴代スターを非表示に出来ます。</source>
        <translation>Hold [Shift] as a puzzle opens to skip the best time.</translation>
    </message>
    <message>
        <source>ミニキャラを非表示にするとコンピュータへの負担が減ります。</source>
        <translation>Hiding the mascot makes the game lighter on your computer.</translation>
    </message>
    <message>
        <source>手がかりを使うと歴代スターの入力は出来ません。</source>
        <translation>After a hint, your time can&apos;t enter the hall of fame.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>次の手がかり(&amp;N)</source>
        <translation>&amp;Next Hint</translation>
    </message>
    <message>
        <source>ゲームへ戻る(&amp;R)</source>
        <translation>&amp;Return to Game</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>パズルを最初からやり直します。</source>
        <translation>The puzzle will start over from an empty grid.</translation>
    </message>
    <message>
        <source>前回のプレイを復元しますか？</source>
        <translation>Restore the game you were playing last time?</translation>
    </message>
    <message>
        <source>前回のプレイを復元できませんでした。</source>
        <translation>The last game could not be restored.</translation>
    </message>
    <message>
        <source>現段階で確実に間違えています。<byte value="xd"/>
<byte value="xd"/>
「パズル」メニューの「最初からやり直し」で<byte value="xd"/>
やり直してください。</source>
        <translation>Something on the grid is definitely wrong.<byte value="xd"/>
<byte value="xd"/>
Use Start Over in the Puzzle menu<byte value="xd"/>
to try again.</translation>
    </message>
    <message>
        <source>現段階まで大きなミスは見つかっていません。手がかりを聞きますか？<byte value="xd"/>
<byte value="xd"/>
手がかりを聞くと、歴代スターの登録は出来ません。<byte value="xd"/>
またこのメッセージは、ここまで確実に正しいことを保証するものではありません。</source>
        <translation>No mistakes found so far. Do you want a hint?<byte value="xd"/>
<byte value="xd"/>
After a hint, your time can&apos;t enter the hall of fame.<byte value="xd"/>
This message does not promise that everything so far is right.</translation>
    </message>
    <message>
        <source>「 %1 - %2 」 は 白マスです。</source>
        <translation>Column %1, row %2: this cell stays empty.</translation>
    </message>
    <message>
        <source>「 %1 - %2 」 は 黒マスです。</source>
        <translation>Column %1, row %2: fill this cell.</translation>
    </message>
    <message>
        <source>おつかれさまです。<byte value="xd"/>所要時間は [ %1 ] です。</source>
        <translation>Well done!<byte value="xd"/>Your time: [ %1 ]</translation>
    </message>
    <message>
        <source>%1 完成</source>
        <translation>%1 solved</translation>
    </message>
    <message>
        <source>これ以上戻れません。</source>
        <translation>Nothing more to undo.</translation>
    </message>
    <message>
        <source>これ以上進めません。</source>
        <translation>Nothing more to redo.</translation>
    </message>
    <message>
        <source>前回「手がかり」を使ってから、まだ5分経過していません。</source>
        <translation>Five minutes have not yet passed since your last hint.</translation>
    </message>
    <message>
        <source>背理法でがんばってください。</source>
        <translation>No hint without guessing here: try a cell and see where it leads.</translation>
    </message>
    <message>
        <source>以上の手がかりでパズルを進めてください。</source>
        <translation>Carry on with the puzzle from these hints.</translation>
    </message>
    <message>
        <source>次は「手がかり」を使わずに解きましょう。</source>
        <translation>Next time, try solving it without a hint.</translation>
    </message>
    <message>
        <source>歴代１位：%1<byte value="xd"/>所要時間：%2分%3秒</source>
        <translation>Best time: %1<byte value="xd"/>Time:%2 min%3 s</translation>
    </message>
    <message>
        <source>メインメニューへ戻ります。</source>
        <translation>Back to the main menu.</translation>
    </message>
    <message>
        <source>「%1」は、この版ではまだ使えません。<byte value="xd"/>今後の版で使えるようになります。</source>
        <translation>&quot;%1&quot; is not available in this version yet.<byte value="xd"/>It will come in a later version.</translation>
    </message>
    <message>
        <source>パズルは変更されています。<byte value="xd"/><byte value="xd"/>変更を保存しますか？</source>
        <translation>The puzzle has been changed.<byte value="xd"/><byte value="xd"/>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>現在のパズルを保存します。</source>
        <translation>Save the current puzzle?</translation>
    </message>
    <message>
        <source>パズルを開く</source>
        <translation>Open Puzzle</translation>
    </message>
    <message>
        <source>他の形式のパズル(*.non; *.xml) (*.non *.xml)</source>
        <translation>Puzzles in other formats (*.non; *.xml) (*.non *.xml)</translation>
    </message>
    <message>
        <source>同梱のパズルはすべて解き終わりました。<byte value="xd"/>ランダム問題を作って遊びますか？</source>
        <translation>You have solved every puzzle that came with the game.<byte value="xd"/>Play a random puzzle?</translation>
    </message>
    <message>
        <source>ランダム問題を保存できませんでした。<byte value="xd"/>%1</source>
        <translation>The random puzzle could not be saved.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>保存しました：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>書き出しました：%1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>レベル：%1   %2</source>
        <translation>Level: %1   %2</translation>
    </message>
    <message>
        <source>コメントは登録されていません。</source>
        <translation>This puzzle has no comment.</translation>
    </message>
    <message>
        <source>ヒント：%1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>作成者のコメント</source>
        <translation>Author&apos;s Comment</translation>
    </message>
    <message>
        <source>正解は登録されていません</source>
        <translation>No answer given</translation>
    </message>
    <message>
        <source>解答：%1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>インターネットに接続して「%1」の<byte value="xd"/>
製品情報の WEBサイトを開きます。</source>
        <translation>This opens the %1 web site<byte value="xd"/>
in your browser (you need to be online).</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>The help file cannot be found.</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>効果音選択</source>
        <translation>Choose Sound</translation>
    </message>
    <message>
        <source>サウンド設定</source>
        <translation>Sound Settings</translation>
    </message>
    <message>
        <source>音を鳴らす場面</source>
        <translation>When the music plays</translation>
    </message>
    <message>
        <source>音を鳴らす場面(&amp;V):</source>
        <translation>&amp;Play music for:</translation>
    </message>
    <message>
        <source>効果音テスト(&amp;T)</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>効果音選択(&amp;S)...</source>
        <translation>&amp;Choose...</translation>
    </message>
    <message>
        <source>標準(&amp;N)</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>標準のサウンド</source>
        <translation>Built-in music</translation>
    </message>
    <message>
        <source>[%1]が見付かりません。<byte value="xd"/>%2のサウンドを標準に設定します</source>
        <translation>[%1] cannot be found.<byte value="xd"/>The built-in music plays for %2 instead.</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title screen</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>パズル完成後、オートデモ</source>
        <translation>Solved puzzle, demo</translation>
    </message>
    <message>
        <source>サウンドファイル(*.wav)</source>
        <translation>Sound files (*.wav)</translation>
    </message>
</context>
</TS>
