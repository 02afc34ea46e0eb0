<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BlockName</name>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>銀</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>群青</source>
        <translation>Ultramarine</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>暗い</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>やや暗い</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>やや明るい</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>明るい</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>暗い(0p)</source>
        <translation>Dark (0p)</translation>
    </message>
    <message>
        <source>やや暗い(0p)</source>
        <translation>Dim (0p)</translation>
    </message>
    <message>
        <source>普通(0p)</source>
        <translation>Medium (0p)</translation>
    </message>
    <message>
        <source>やや明るい(0p)</source>
        <translation>Light (0p)</translation>
    </message>
    <message>
        <source>明るい(0p)</source>
        <translation>Bright (0p)</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>ファイルの終わりを越えて読み込もうとしました (%1 バイト必要、%2 バイトしかありません)</source>
        <translation>the file ends too early (%1 bytes needed, only %2 there)</translation>
    </message>
    <message>
        <source>%1としては大きすぎます (%2 バイトまで)</source>
        <translation>too large for a %1 (at most %2 bytes)</translation>
    </message>
    <message>
        <source>単体ステージファイル</source>
        <translation>stage file</translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation>picture file</translation>
    </message>
    <message>
        <source>復元用のコピー</source>
        <translation>recovery copy</translation>
    </message>
    <message>
        <source>設定ファイル</source>
        <translation>settings file</translation>
    </message>
    <message>
        <source>下絵の画像</source>
        <translation>reference picture</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルの画像は大きすぎます (1億ピクセルまで)</source>
        <translation>a picture of %1 x %2 pixels is too large (100 million pixels at most)</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>画像ファイル (%1)|%1|ビットマップ (*.bmp)|*.bmp</source>
        <translation>Pictures (%1)|%1|Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>画像が大きすぎます（%1 x %2 ピクセル）。
変換できるのは1億ピクセルまでの画像です。</source>
        <translation>The picture is too large (%1 x %2 pixels).
Pictures of up to 100 megapixels can be converted.</translation>
    </message>
</context>
<context>
    <name>StageOperation</name>
    <message>
        <source>整頓</source>
        <translation>Tidy</translation>
    </message>
    <message>
        <source>ブロックの整頓。</source>
        <translation>Tidy the blocks.</translation>
    </message>
    <message>
        <source>ポイント</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>ブロックのポイントをまとめて変更。</source>
        <translation>Change the points of all blocks at once.</translation>
    </message>
    <message>
        <source>ミラー</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>鏡写しにブロックを配置。</source>
        <translation>Place the blocks as a mirror image.</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>反転させてブロックを配置。</source>
        <translation>Place the blocks flipped.</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>ブロックの位置をまとめて変更する。</source>
        <translation>Move all blocks at once.</translation>
    </message>
    <message>
        <source>横ブロック(&amp;H)</source>
        <translation>&amp;Horizontal Blocks</translation>
    </message>
    <message>
        <source>横に同色、同じ明るさのミニブロックがあったら、横長ブロックにまとめる。</source>
        <translation>Join mini blocks of the same colour and brightness side by side into horizontal blocks.</translation>
    </message>
    <message>
        <source>縦ブロック(&amp;V)</source>
        <translation>&amp;Vertical Blocks</translation>
    </message>
    <message>
        <source>縦に同色、同じ明るさのミニブロックがあったら、縦長ブロックにまとめる。</source>
        <translation>Join mini blocks of the same colour and brightness one above the other into vertical blocks.</translation>
    </message>
    <message>
        <source>ミニブロック(&amp;M)</source>
        <translation>&amp;Mini Blocks</translation>
    </message>
    <message>
        <source>全てのブロックをミニブロックにする。</source>
        <translation>Cut every block into mini blocks.</translation>
    </message>
    <message>
        <source>すべて0にする</source>
        <translation>All to 0 Points</translation>
    </message>
    <message>
        <source>すべて0ポイントブロックにする。</source>
        <translation>Make every block a 0-point block.</translation>
    </message>
    <message>
        <source>すべて1にする</source>
        <translation>All to 1 Point</translation>
    </message>
    <message>
        <source>すべて1ポイントブロックにする。</source>
        <translation>Make every block a 1-point block.</translation>
    </message>
    <message>
        <source>上を下に(&amp;T)</source>
        <translation>&amp;Top onto Bottom</translation>
    </message>
    <message>
        <source>中心から上部分を下側に鏡写しにする。</source>
        <translation>Mirror the upper half onto the lower half.</translation>
    </message>
    <message>
        <source>下を上に(&amp;B)</source>
        <translation>&amp;Bottom onto Top</translation>
    </message>
    <message>
        <source>中心から下部分を上側に鏡写しにする。</source>
        <translation>Mirror the lower half onto the upper half.</translation>
    </message>
    <message>
        <source>左を右に(&amp;L)</source>
        <translation>&amp;Left onto Right</translation>
    </message>
    <message>
        <source>中心から左部分を右側に鏡写しにする。</source>
        <translation>Mirror the left half onto the right half.</translation>
    </message>
    <message>
        <source>右を左に(&amp;R)</source>
        <translation>&amp;Right onto Left</translation>
    </message>
    <message>
        <source>中心から右部分を左側に鏡写しにする。</source>
        <translation>Mirror the right half onto the left half.</translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation>Flip &amp;Vertically</translation>
    </message>
    <message>
        <source>上下を反転させます。</source>
        <translation>Turn the stage upside down.</translation>
    </message>
    <message>
        <source>左右反転(&amp;H)</source>
        <translation>Flip &amp;Horizontally</translation>
    </message>
    <message>
        <source>左右を反転させます。</source>
        <translation>Turn the stage left to right.</translation>
    </message>
    <message>
        <source>1段上げる</source>
        <translation>Up One Row</translation>
    </message>
    <message>
        <source>1段下げる</source>
        <translation>Down One Row</translation>
    </message>
</context>
<context>
    <name>StageTool</name>
    <message>
        <source>左クリック：貼り付け&#x3000;Esc：取りやめ</source>
        <translation>Left click: paste   Esc: give up</translation>
    </message>
    <message>
        <source>ドラッグ：範囲を選択&#x3000;選択の中をドラッグ：移動&#x3000;Esc：選択をやめる</source>
        <translation>Drag: select an area   Drag inside the selection: move   Esc: forget the selection</translation>
    </message>
    <message>
        <source>左クリック：ブロック置く&#x3000;右クリック：ブロック拾う</source>
        <translation>Left click: place a block   Right click: pick a block up</translation>
    </message>
    <message>
        <source>ペン(&amp;P)</source>
        <translation>&amp;Pen</translation>
    </message>
    <message>
        <source>クリックやドラッグで1つずつ置きます。</source>
        <translation>Places blocks one at a time by clicking or dragging.</translation>
    </message>
    <message>
        <source>矩形(&amp;R)</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>ドラッグした四角形をブロックで埋めます。Shiftを押して離すと外周だけ。</source>
        <translation>Fills the rectangle dragged with blocks; released with Shift, only its outline.</translation>
    </message>
    <message>
        <source>直線(&amp;L)</source>
        <translation>&amp;Line</translation>
    </message>
    <message>
        <source>ドラッグした直線の上にブロックを置きます。</source>
        <translation>Places blocks along the line dragged.</translation>
    </message>
    <message>
        <source>塗りつぶし(&amp;F)</source>
        <translation>&amp;Fill</translation>
    </message>
    <message>
        <source>クリックした所とつながる同じブロックの範囲を塗りつぶします。</source>
        <translation>Fills the connected area of the same block as the cell clicked.</translation>
    </message>
    <message>
        <source>選択(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>ドラッグした範囲を選択します。選択の中をドラッグすると移動します。</source>
        <translation>Selects the area dragged; dragging inside the selection moves it.</translation>
    </message>
    <message>
        <source>%1×%2マス</source>
        <translation>%1 × %2 cells</translation>
    </message>
    <message>
        <source>楕円(&amp;E)</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <source>ドラッグした四角形に収まる楕円を描きます。Shiftで外周だけ、Ctrlで中心から。</source>
        <translation>Draws the ellipse in the box dragged; with Shift only its outline, with Ctrl from its centre.</translation>
    </message>
    <message>
        <source>グラデーション(&amp;G)</source>
        <translation>&amp;Gradient</translation>
    </message>
    <message>
        <source>ドラッグした四角形を始点の明るさから5段階で暗く塗ります。Shiftでつながる範囲。</source>
        <translation>Fills the rectangle dragged, bright to dark in five steps; with Shift, the connected area.</translation>
    </message>
    <message>
        <source>文字(&amp;T)</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>クリックした所から8×8ドットの文字をミニブロックで打ち込みます。</source>
        <translation>Types 8 x 8 dot characters in mini blocks from the clicked cell.</translation>
    </message>
    <message>
        <source>美咲フォント（fonts-misaki）がないため使えません</source>
        <translation>cannot be used without the Misaki font (fonts-misaki)</translation>
    </message>
    <message>
        <source>文字を入力&#x3000;Enter：置く&#x3000;Esc：取りやめ&#x3000;Backspace：1文字消す&#x3000;矢印キー：カーソル移動</source>
        <translation>Type the text   Enter: place   Esc: give up   Backspace: delete a character   Arrow keys: move the cursor</translation>
    </message>
    <message>
        <source>左クリック：ここから文字を打つ&#x3000;右クリック：ブロック拾う</source>
        <translation>Left click: type from here   Right click: pick a block up</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>ブロック配置</source>
        <translation>Place Blocks</translation>
    </message>
    <message>
        <source>ブロック消去</source>
        <translation>Erase Blocks</translation>
    </message>
    <message>
        <source>0ポイント化</source>
        <translation>Make 0-Point</translation>
    </message>
    <message>
        <source>1ポイント化</source>
        <translation>Make 1-Point</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>ステージ消去</source>
        <translation>Clear Stage</translation>
    </message>
    <message>
        <source>ステージ交換</source>
        <translation>Exchange Stages</translation>
    </message>
    <message>
        <source>ステージ移動</source>
        <translation>Move Stage</translation>
    </message>
    <message>
        <source>単体ステージ読み込み</source>
        <translation>Read Stage File</translation>
    </message>
    <message>
        <source>ビットマップ変換</source>
        <translation>Bitmap Conversion</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>ステージ総数変更</source>
        <translation>Change Stage Count</translation>
    </message>
    <message>
        <source>テーマ名変更</source>
        <translation>Change Theme Name</translation>
    </message>
    <message>
        <source>作者名変更</source>
        <translation>Change Author Name</translation>
    </message>
    <message>
        <source>横ブロックに整頓</source>
        <translation>Tidy into Horizontal Blocks</translation>
    </message>
    <message>
        <source>縦ブロックに整頓</source>
        <translation>Tidy into Vertical Blocks</translation>
    </message>
    <message>
        <source>ミニブロック化</source>
        <translation>Make Mini Blocks</translation>
    </message>
    <message>
        <source>すべて0ポイント</source>
        <translation>All to 0 Points</translation>
    </message>
    <message>
        <source>すべて1ポイント</source>
        <translation>All to 1 Point</translation>
    </message>
    <message>
        <source>ミラー（上を下に）</source>
        <translation>Mirror (Top onto Bottom)</translation>
    </message>
    <message>
        <source>ミラー（下を上に）</source>
        <translation>Mirror (Bottom onto Top)</translation>
    </message>
    <message>
        <source>ミラー（左を右に）</source>
        <translation>Mirror (Left onto Right)</translation>
    </message>
    <message>
        <source>ミラー（右を左に）</source>
        <translation>Mirror (Right onto Left)</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>1段上げる</source>
        <translation>Up One Row</translation>
    </message>
    <message>
        <source>1段下げる</source>
        <translation>Down One Row</translation>
    </message>
    <message>
        <source>ステージ貼り付け</source>
        <translation>Paste stages</translation>
    </message>
    <message>
        <source>ステージ挿入</source>
        <translation>Insert stages</translation>
    </message>
    <message>
        <source>ステージ切り取り</source>
        <translation>Cut stages</translation>
    </message>
    <message>
        <source>ステージ削除</source>
        <translation>Delete stages</translation>
    </message>
    <message>
        <source>楕円</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>picoran::AboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ぴこらんステージエディタ</source>
        <translation>Picoran Stage Editor</translation>
    </message>
    <message>
        <source>Qt 6 / C++20 版</source>
        <translation>Qt 6 / C++20 edition</translation>
    </message>
    <message>
        <source>ブロック崩しのステージを作ります</source>
        <translation>Makes block-breaking stages</translation>
    </message>
    <message>
        <source>ぴこらん開発チーム</source>
        <translation>The Picoran team</translation>
    </message>
    <message>
        <source>エディタの名前とバージョン</source>
        <translation>The editor&apos;s name and version</translation>
    </message>
    <message>
        <source>ぴこらんのロゴ</source>
        <translation>The ぴこらん logo</translation>
    </message>
    <message>
        <source>バージョン情報を閉じる。</source>
        <translation>Close the version information.</translation>
    </message>
</context>
<context>
    <name>picoran::BitmapImportDialog</name>
    <message>
        <source>ビットマップ変換</source>
        <translation>Bitmap Conversion</translation>
    </message>
    <message>
        <source>配置位置を決めて下さい。</source>
        <translation>Choose where to place it.</translation>
    </message>
    <message>
        <source>上書きする</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>編集中のステージを消去しないで上書きする。</source>
        <translation>Keep the blocks of the stage and overwrite only the cells of the picture.</translation>
    </message>
    <message>
        <source>透過色有効</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>指定した色はブロックとして置かない。</source>
        <translation>Place no block for the transparent colour.</translation>
    </message>
    <message>
        <source>透過色（ブロックとして使わない）</source>
        <translation>The transparent colour (no block)</translation>
    </message>
    <message>
        <source>透過色はイメージ
をクリックして変更</source>
        <translation>Click the picture to
change the colour</translation>
    </message>
    <message>
        <source>1ポイントブロック</source>
        <translation>1-point blocks</translation>
    </message>
    <message>
        <source>アイテムポイントが1ポイントのブロックにする。</source>
        <translation>Make blocks worth 1 item point.</translation>
    </message>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>ステージより大きな画像を縮める方法</source>
        <translation>How a picture larger than the stage is made to fit</translation>
    </message>
    <message>
        <source>縦横比を保って収める</source>
        <translation>Fit, keeping the aspect</translation>
    </message>
    <message>
        <source>埋める（はみ出しは切る）</source>
        <translation>Fill (cut off the rest)</translation>
    </message>
    <message>
        <source>引き伸ばす</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>マス数を指定</source>
        <translation>Number of cells</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>横のマス数</source>
        <translation>Cells wide</translation>
    </message>
    <message>
        <source>縦のマス数</source>
        <translation>Cells high</translation>
    </message>
    <message>
        <source>変換した絵が占める幅（マス）</source>
        <translation>Width of the converted picture, in cells</translation>
    </message>
    <message>
        <source>変換した絵が占める高さ（マス）</source>
        <translation>Height of the converted picture, in cells</translation>
    </message>
    <message>
        <source>マス数</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>ブロックを置く範囲</source>
        <translation>Where the blocks go</translation>
    </message>
    <message>
        <source>ステージ全体</source>
        <translation>Whole stage</translation>
    </message>
    <message>
        <source>選択範囲</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>変換先</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>画素の色に近いブロックの色の選び方</source>
        <translation>How the block colour nearest to a pixel is chosen</translation>
    </message>
    <message>
        <source>RGBの差の合計（従来どおり）</source>
        <translation>Sum of RGB differences (as before)</translation>
    </message>
    <message>
        <source>見た目の近さ（CIEDE2000）</source>
        <translation>As the eye sees it (CIEDE2000)</translation>
    </message>
    <message>
        <source>色の合わせ方</source>
        <translation>Colour matching</translation>
    </message>
    <message>
        <source>中間の色をブロックの色の混ぜ合わせで表す</source>
        <translation>Show colours between the block colours as a mix of blocks</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>誤差拡散</source>
        <translation>Error diffusion</translation>
    </message>
    <message>
        <source>組織的</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>ディザリングの強さ</source>
        <translation>Strength of the dithering</translation>
    </message>
    <message>
        <source>ディザリング</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>透明度で空ける</source>
        <translation>Empty where transparent</translation>
    </message>
    <message>
        <source>アルファ値がこれより小さい画素はブロックとして置かない。</source>
        <translation>Place no block for pixels whose alpha is below this.</translation>
    </message>
    <message>
        <source>アルファ値のしきい値</source>
        <translation>Alpha threshold</translation>
    </message>
    <message>
        <source>アルファ値（0 が透明、255 が不透明）</source>
        <translation>Alpha (0 transparent, 255 opaque)</translation>
    </message>
    <message>
        <source>隣り合う同じ色のブロックを長いブロックにする</source>
        <translation>Join neighbouring blocks of the same colour into long blocks</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>横ブロックにまとめる</source>
        <translation>Into horizontal blocks</translation>
    </message>
    <message>
        <source>縦ブロックにまとめる</source>
        <translation>Into vertical blocks</translation>
    </message>
    <message>
        <source>長いブロック</source>
        <translation>Long blocks</translation>
    </message>
    <message>
        <source>小さな絵をブロックに変換して、編集中のステージに置く。</source>
        <translation>Turns a small picture into blocks and puts them on the stage being edited.</translation>
    </message>
    <message>
        <source>変換元のビットマップ（クリックすると透過色を変更します。ドラッグで変換する範囲を選びます）</source>
        <translation>The picture to convert (a click picks the transparent colour; a drag chooses the part to convert)</translation>
    </message>
    <message>
        <source>変換の結果</source>
        <translation>Conversion result</translation>
    </message>
    <message>
        <source>変換した後のステージ</source>
        <translation>The stage after the conversion</translation>
    </message>
    <message>
        <source>変換したブロックをステージに置く。</source>
        <translation>Put the converted blocks on the stage.</translation>
    </message>
    <message>
        <source>配置位置の列 (X)</source>
        <translation>Column of the place (X)</translation>
    </message>
    <message>
        <source>配置位置の行 (Y)</source>
        <translation>Row of the place (Y)</translation>
    </message>
    <message>
        <source>変換したブロックを置く左上のマス</source>
        <translation>The top left cell where the converted blocks go</translation>
    </message>
    <message>
        <source>変換元のビットマップ</source>
        <translation>The picture converted</translation>
    </message>
    <message>
        <source>透過色</source>
        <translation>Transparent colour</translation>
    </message>
    <message>
        <source>置くブロック: %1 個</source>
        <translation>Blocks placed: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>picoran::BlockCounters</name>
    <message>
        <source>赤 : 0</source>
        <translation>Red : 0</translation>
    </message>
    <message>
        <source>緑 : 0</source>
        <translation>Green : 0</translation>
    </message>
    <message>
        <source>青 : 0</source>
        <translation>Blue : 0</translation>
    </message>
    <message>
        <source>紫 : 0</source>
        <translation>Purple : 0</translation>
    </message>
    <message>
        <source>水 : 0</source>
        <translation>Light : 0</translation>
    </message>
    <message>
        <source>灰 : 0</source>
        <translation>Grey : 0</translation>
    </message>
    <message>
        <source>金 : 0</source>
        <translation>Gold : 0</translation>
    </message>
    <message>
        <source>橙 : 0</source>
        <translation>Orange : 0</translation>
    </message>
    <message>
        <source>黒 : 0</source>
        <translation>Black : 0</translation>
    </message>
    <message>
        <source>%1のブロックの数（1ポイントのもの/全部）</source>
        <translation>%1 blocks counted (one-point blocks / all)</translation>
    </message>
</context>
<context>
    <name>picoran::BlockPalette</name>
    <message>
        <source>ブロック選択</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>クリックすると消しゴムモードになります。</source>
        <translation>A click makes the brush the eraser.</translation>
    </message>
    <message>
        <source>消しゴム(&amp;E)</source>
        <translation>&amp;Eraser</translation>
    </message>
    <message>
        <source>消しゴムモード</source>
        <translation>Make the brush the eraser.</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>横長</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>縦長</source>
        <translation>Tall</translation>
    </message>
    <message>
        <source>ミニ</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>置くブロックの形・色・明るさを選ぶ。Bキーで矢印キーから選べる。</source>
        <translation>Choose the shape, colour and brightness of the block to place. After the B key, the arrow keys choose.</translation>
    </message>
    <message>
        <source>選んでいるブロック</source>
        <translation>The block chosen</translation>
    </message>
    <message>
        <source>%1のブロックのタイル</source>
        <translation>The tiles of the %1 blocks</translation>
    </message>
    <message>
        <source>横に色、縦に明るさ。クリックで選ぶ。Bキーを押すと矢印キーで選べる。</source>
        <translation>Colours across, brightness down. A click chooses; after the B key, the arrow keys choose.</translation>
    </message>
    <message>
        <source>消しゴム</source>
        <translation>Eraser</translation>
    </message>
</context>
<context>
    <name>picoran::CellDescription</name>
    <message>
        <source>ミニ</source>
        <translation>mini block</translation>
    </message>
    <message>
        <source>縦長の上半分</source>
        <translation>top half of a vertical block</translation>
    </message>
    <message>
        <source>縦長の下半分</source>
        <translation>bottom half of a vertical block</translation>
    </message>
    <message>
        <source>横長の左半分</source>
        <translation>left half of a horizontal block</translation>
    </message>
    <message>
        <source>横長の右半分</source>
        <translation>right half of a horizontal block</translation>
    </message>
    <message>
        <source>形不明</source>
        <translation>unknown shape</translation>
    </message>
    <message>
        <source>%1、%2、%3、%4点</source>
        <translation>%1, %2, %3, %4-point</translation>
    </message>
    <message>
        <source>明るさ不明</source>
        <translation>unknown brightness</translation>
    </message>
    <message>
        <source>ステージの外</source>
        <translation>Outside the stage</translation>
    </message>
    <message>
        <source>列%1、行%2</source>
        <translation>Column %1, row %2</translation>
    </message>
    <message>
        <source>：空</source>
        <translation>: empty</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>横長</source>
        <translation>horizontal block</translation>
    </message>
    <message>
        <source>縦長</source>
        <translation>vertical block</translation>
    </message>
    <message>
        <source>（選べません）</source>
        <translation> (cannot be chosen)</translation>
    </message>
</context>
<context>
    <name>picoran::EditorUsage</name>
    <message>
        <source>使い方: picoran-editor [FILE]
ぴこらんのステージエディタ。FILE を起動時に開く：作業ファイル (.wr2, .wrk)、
テーマファイル (.bt2) のステージデータ、ステージファイル (.sd2) はステージ1として。

  -h, --help     この説明を表示して終わる
      --version  バージョンを表示して終わる
</source>
        <translation>Usage: picoran-editor [FILE]
The stage editor of ぴこらん. FILE opens at start: a work file (.wr2, .wrk),
the stage data of a theme file (.bt2), or a stage file (.sd2) as stage 1.

  -h, --help     show this help and exit
      --version  show the version and exit
</translation>
    </message>
</context>
<context>
    <name>picoran::ErrorText</name>
    <message>
        <source>ファイルまたはフォルダが見つかりません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is not allowed</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>not enough free space on the disk</translation>
    </message>
    <message>
        <source>読み込み専用のファイルシステムです</source>
        <translation>a read-only file system</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>書き込めません</source>
        <translation>cannot write</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>cannot read</translation>
    </message>
    <message>
        <source>ファイルでもデバイスでも名前付きパイプでもありません</source>
        <translation>neither a file, a device nor a named pipe</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>形式が異なります！</source>
        <translation>not a file of this kind!</translation>
    </message>
    <message>
        <source>扱えません</source>
        <translation>cannot be handled</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました</source>
        <translation>An error of unknown cause happened.</translation>
    </message>
</context>
<context>
    <name>picoran::KeyBindingsDialog</name>
    <message>
        <source>キーの割り当て</source>
        <translation>Key Bindings</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>新しいキー(&amp;N):</source>
        <translation>&amp;New key:</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>キーを消す(&amp;D)</source>
        <translation>&amp;Delete Keys</translation>
    </message>
    <message>
        <source>既定に戻す(&amp;R)</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>すべて既定に戻す(&amp;E)</source>
        <translation>Reset &amp;Every Key</translation>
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
        <source>%1 は「%2」に割り当てられています。
「%3」に移しますか？</source>
        <translation>%1 belongs to “%2”.
Move it to “%3”?</translation>
    </message>
    <message>
        <source>コマンドを選び、新しいキーを押して変更か追加を選ぶ。</source>
        <translation>Choose a command, press the new key, then Change or Add.</translation>
    </message>
</context>
<context>
    <name>picoran::MainWindow</name>
    <message>
        <source>ぴこらんステージエディタ</source>
        <translation>Picoran Stage Editor</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>復元用のコピーを保存できません</source>
        <translation>Cannot save the recovery copy</translation>
    </message>
    <message>
        <source>新規ファイル</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>クリップボードにビットマップがありません。</source>
        <translation>The clipboard holds no picture.</translation>
    </message>
    <message>
        <source>作業ファイルは他のプログラムによって変更されています。上書きしますか？</source>
        <translation>Another program has changed the work file. Write over it?</translation>
    </message>
    <message>
        <source>作業ファイルは他のプログラムによって変更されています。
開き直しますか？</source>
        <translation>Another program has changed the work file.
Open it again?</translation>
    </message>
    <message>
        <source>作業ファイルは他のプログラムによって変更されています。
保存するときに、上書きするかどうかをお尋ねします。</source>
        <translation>Another program has changed the work file.
When you save, you will be asked whether to write over it.</translation>
    </message>
    <message>
        <source>この作業ファイルは、ほかのエディタでも開かれています。
両方で編集すると、あとから保存する方で上書きするかどうかをお尋ねします。</source>
        <translation>This work file is open in another editor too.
If you edit it in both, the one that saves later asks whether to write over it.</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>変更あり</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>[色：%1/明暗：%2]</source>
        <translation>[%1 / %2]</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>クリップボードにブロックがありません。</source>
        <translation>The clipboard holds no blocks.</translation>
    </message>
    <message>
        <source>クリップボードのブロックを読めません。</source>
        <translation>The blocks on the clipboard cannot be read.</translation>
    </message>
    <message>
        <source>作業ファイルは保存されていません。保存しますか？</source>
        <translation>The work file is not saved. Save it?</translation>
    </message>
    <message>
        <source>「ぴこらん」で使用できるテーマファイルとして保存します。よろしいですか？</source>
        <translation>Save a theme file for the game Picoran?</translation>
    </message>
    <message>
        <source>作業ファイルは保存されていません。保存しますか？
テーマファイルはエディタで再編集できません。</source>
        <translation>The work file is not saved. Save it?
The editor cannot edit a theme file again.</translation>
    </message>
    <message>
        <source>「ぴこらん」テーマファイルとして保存しました。
「ぴこらん」で使用できます。</source>
        <translation>Saved as a Picoran theme file.
The game Picoran can play it.</translation>
    </message>
    <message>
        <source>形式が異なります！</source>
        <translation>Not a file of this kind!</translation>
    </message>
    <message>
        <source>%1
に保存しました。</source>
        <translation>Saved to
%1</translation>
    </message>
    <message>
        <source>ブロックが存在しないステージが含まれているので
テーマファイルは作成できません。
（ステージ %1）</source>
        <translation>A stage in use has no blocks, so
the theme file cannot be made.
(Stage %1)</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません：
</source>
        <translation>The manual was not found:
</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした：
</source>
        <translation>The manual could not be opened:
</translation>
    </message>
    <message>
        <source>英語の翻訳が見つからないか壊れているため、日本語で表示します。</source>
        <translation>The English translation is missing or damaged; the editor stays Japanese.</translation>
    </message>
    <message>
        <source>作成中のステージを消去</source>
        <translation>Clear this stage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>作成中のステージのブロックを全て消去する。</source>
        <translation>Remove every block of the stage being edited.</translation>
    </message>
    <message>
        <source>ブロック選択パネル</source>
        <translation>Block palette</translation>
    </message>
    <message>
        <source>ブロック選択パネル表示/非表示</source>
        <translation>Show or hide the block palette.</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>編集するステージを変更する。</source>
        <translation>Choose the stage to edit.</translation>
    </message>
    <message>
        <source>ステージ総数を変更する。</source>
        <translation>Change the number of stages.</translation>
    </message>
    <message>
        <source>テーマ名（英数字16文字まで）</source>
        <translation>Theme name (16 letters/digits)</translation>
    </message>
    <message>
        <source>テーマ名(Theme Select時に表示されます)</source>
        <translation>Theme name, shown in Theme Select: at most 16 bytes of code page 932, so 16 letters or digits.</translation>
    </message>
    <message>
        <source>作者名（英数字16文字まで）</source>
        <translation>Author (16 letters/digits)</translation>
    </message>
    <message>
        <source>作者名(Theme Select時に表示されます)</source>
        <translation>Author name, shown in Theme Select: at most 16 bytes of code page 932, so 16 letters or digits.</translation>
    </message>
    <message>
        <source>交換の対象となるステージ</source>
        <translation>The stage to exchange with</translation>
    </message>
    <message>
        <source>交換するステージを変更する。</source>
        <translation>Choose the stage to exchange with.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>編集中のステージと交換する。</source>
        <translation>Exchange it with the stage being edited.</translation>
    </message>
    <message>
        <source>バージョン識別|1.20β2で保存したのに121でなかったら、もう一度保存してください。</source>
        <translation>File version|If a file saved with 1.20 beta 2 does not show 121, save it again.</translation>
    </message>
    <message>
        <source>ステージ間で入れ替え</source>
        <translation>Exchange stages</translation>
    </message>
    <message>
        <source>作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|作業ファイル(*.wr2)|*.wr2|作業ファイル(*.wrk)|*.wrk</source>
        <translation>Work files (*.wr2;*.wrk)|*.wr2;*.wrk|Work files (*.wr2)|*.wr2|Work files (*.wrk)|*.wrk</translation>
    </message>
    <message>
        <source>作業ファイル(*.wr2)|*.wr2</source>
        <translation>Work files (*.wr2)|*.wr2</translation>
    </message>
    <message>
        <source>単体ステージファイル(*.sd2)|*.sd2</source>
        <translation>Stage files (*.sd2)|*.sd2</translation>
    </message>
    <message>
        <source>テーマファイル(*.bt2)|*.bt2</source>
        <translation>Theme files (*.bt2)|*.bt2</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>作業ファイル(&amp;W)</source>
        <translation>&amp;Work File</translation>
    </message>
    <message>
        <source>作業ファイル（普段はこの形式で読み書きする）</source>
        <translation>Work files (the files you normally read and write)</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>テーマファイルから開く(&amp;T)...</source>
        <translation>Open from &amp;Theme File...</translation>
    </message>
    <message>
        <source>テーマファイルのステージデータを新しい作業として開く</source>
        <translation>Open the stages of a theme file as new work</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>単体ステージファイル(&amp;U)</source>
        <translation>Single &amp;Stage File</translation>
    </message>
    <message>
        <source>1ステージのみの読み書き</source>
        <translation>Read and write one stage alone</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;S)...</source>
        <translation>&amp;Save As...</translation>
    </message>
    <message>
        <source>ファイルからビットマップ変換(&amp;B)...</source>
        <translation>&amp;Bitmap from File...</translation>
    </message>
    <message>
        <source>ビットマップファイルをステージデータに変換する。</source>
        <translation>Turn a picture file into blocks.</translation>
    </message>
    <message>
        <source>クリップボードからビットマップ変換(&amp;C)</source>
        <translation>Bitmap from &amp;Clipboard</translation>
    </message>
    <message>
        <source>クリップボードにあるビットマップをステージデータに変換する。</source>
        <translation>Turn the picture on the clipboard into blocks.</translation>
    </message>
    <message>
        <source>テーマファイルとして保存(&amp;S)...</source>
        <translation>Save as &amp;Theme File...</translation>
    </message>
    <message>
        <source>最終保存形式（テーマファイルはエディタで再編集できません。）</source>
        <translation>The file the game reads (the editor cannot edit a theme file again.)</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>最近開いたり保存したりした作業ファイル</source>
        <translation>The work files opened or saved lately</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>エディタを終了する。</source>
        <translation>End the editor.</translation>
    </message>
    <message>
        <source>モード(&amp;M)</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>ブロックを置きます。</source>
        <translation>Places blocks.</translation>
    </message>
    <message>
        <source>0ポイントブロック化</source>
        <translation>Make 0-Point Blocks</translation>
    </message>
    <message>
        <source>既に置いてあるブロックを0ポイントブロックに置き換えます。</source>
        <translation>Turns blocks already placed into 0-point blocks.</translation>
    </message>
    <message>
        <source>1ポイントブロック化</source>
        <translation>Make 1-Point Blocks</translation>
    </message>
    <message>
        <source>既に置いてあるブロックを1ポイントブロックに置き換えます。</source>
        <translation>Turns blocks already placed into 1-point blocks.</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>直前の編集を取り消す。</source>
        <translation>Undo the last edit.</translation>
    </message>
    <message>
        <source>取り消した編集をやり直す。</source>
        <translation>Redo the edit undone.</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>選択した範囲のブロックをクリップボードに移す。</source>
        <translation>Move the selected blocks to the clipboard.</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>選択した範囲のブロックをクリップボードに写す。</source>
        <translation>Copy the selected blocks to the clipboard.</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>クリップボードのブロックを、クリックした所に置く。</source>
        <translation>Place the blocks of the clipboard where you click.</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>選択した範囲のブロックを消す。</source>
        <translation>Remove the selected blocks.</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ステージ一覧(&amp;O)</source>
        <translation>Stage &amp;Overview</translation>
    </message>
    <message>
        <source>全ステージを一覧する。クリックで表示、ドラッグで移動。</source>
        <translation>All stages at a glance. Click to show one, drag to move it.</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>イメージ出力</source>
        <translation>Image Output</translation>
    </message>
    <message>
        <source>ステージのイメージをBMPで一括出力</source>
        <translation>Write a BMP picture of every stage</translation>
    </message>
    <message>
        <source>デバッグ</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>対称(&amp;Y)</source>
        <translation>S&amp;ymmetry</translation>
    </message>
    <message>
        <source>描いたブロックを鏡写しの位置にも同時に置く。</source>
        <translation>Also place what you draw at the mirrored places.</translation>
    </message>
    <message>
        <source>なし(&amp;N)</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>鏡写しにせずに描く。</source>
        <translation>Draw without mirroring.</translation>
    </message>
    <message>
        <source>左右(&amp;H)</source>
        <translation>&amp;Left and Right</translation>
    </message>
    <message>
        <source>左右の中心で鏡写しにして描く。</source>
        <translation>Draw mirrored about the vertical middle line.</translation>
    </message>
    <message>
        <source>上下(&amp;V)</source>
        <translation>&amp;Top and Bottom</translation>
    </message>
    <message>
        <source>上下の中心で鏡写しにして描く。</source>
        <translation>Draw mirrored about the horizontal middle line.</translation>
    </message>
    <message>
        <source>上下左右(&amp;B)</source>
        <translation>&amp;Both</translation>
    </message>
    <message>
        <source>上下と左右の中心で鏡写しにして描く。</source>
        <translation>Draw mirrored about both middle lines.</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>エディタの表示に使う言語を選ぶ。</source>
        <translation>Choose the language the editor shows.</translation>
    </message>
    <message>
        <source>日本語で表示する。</source>
        <translation>Show the editor in Japanese.</translation>
    </message>
    <message>
        <source>英語で表示する。</source>
        <translation>Show the editor in English.</translation>
    </message>
    <message>
        <source>ユーザーの設定 (LANGUAGE, LANG など) の言語で表示する。日本語でなければ英語。</source>
        <translation>Show the editor in your language setting (LANGUAGE, LANG, ...): Japanese, or else English.</translation>
    </message>
    <message>
        <source>システムに従う(&amp;S)</source>
        <translation>&amp;System Setting</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。一覧から外しました。
%1</source>
        <translation>The file was not found and is taken off the list.
%1</translation>
    </message>
    <message>
        <source>復元用のコピーが壊れているため、開きませんでした。
コピーは次の名前で残してあります。
</source>
        <translation>Damaged recovery copies were not opened.
They are kept under these names:
</translation>
    </message>
    <message>
        <source>この作業は復元できなくなりました。
</source>
        <translation>This work can no longer be restored.
</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ステージ表示の大きさ（Ctrl+マウスホイールでも変わる）</source>
        <translation>The size of the stage view (Ctrl and the mouse wheel change it too)</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>ステージ表示を拡大する。</source>
        <translation>Make the stage view larger.</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>ステージ表示を縮小する。</source>
        <translation>Make the stage view smaller.</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>ステージ表示を、ウィンドウに収まる最も大きな倍率にする。</source>
        <translation>Show the stage at the largest zoom that fits the window.</translation>
    </message>
    <message>
        <source>グリッド</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>ステージ表示のマスの境目に線を引く。</source>
        <translation>Draw lines between the cells of the stage view.</translation>
    </message>
    <message>
        <source>1マス%1px</source>
        <translation>%1 px a cell</translation>
    </message>
    <message>
        <source>設定を保存できません。
%1</source>
        <translation>The settings cannot be saved.
%1</translation>
    </message>
    <message>
        <source>%1
は読み取り専用になっています。
置き換えて保存しますか？</source>
        <translation>%1
is read-only.
Replace it and save?</translation>
    </message>
    <message>
        <source>ブロックをキーで選ぶ(&amp;B)</source>
        <translation>Choose a &amp;Block by Keys</translation>
    </message>
    <message>
        <source>ブロック選択パネルで、矢印キーで動かしSpaceかEnterで選ぶ。Escで戻る。</source>
        <translation>In the block palette, move with the arrow keys and choose with Space or Enter; Esc goes back.</translation>
    </message>
    <message>
        <source>前の色</source>
        <translation>Previous Colour</translation>
    </message>
    <message>
        <source>ブロックをパネルの一つ前の色にする。</source>
        <translation>Give the block the palette&apos;s previous colour.</translation>
    </message>
    <message>
        <source>次の色</source>
        <translation>Next Colour</translation>
    </message>
    <message>
        <source>ブロックをパネルの一つ後の色にする。</source>
        <translation>Give the block the palette&apos;s next colour.</translation>
    </message>
    <message>
        <source>一段暗く</source>
        <translation>One Step Darker</translation>
    </message>
    <message>
        <source>ブロックを一段暗い明るさにする。</source>
        <translation>Make the block one brightness step darker.</translation>
    </message>
    <message>
        <source>一段明るく</source>
        <translation>One Step Brighter</translation>
    </message>
    <message>
        <source>ブロックを一段明るい明るさにする。</source>
        <translation>Make the block one brightness step brighter.</translation>
    </message>
    <message>
        <source>キーの割り当て(&amp;K)...</source>
        <translation>&amp;Key Bindings...</translation>
    </message>
    <message>
        <source>コマンドのショートカットキーを変える。</source>
        <translation>Change the commands&apos; shortcut keys.</translation>
    </message>
    <message>
        <source>ステージ一覧を画像で保存(&amp;I)...</source>
        <translation>Save Stages as &amp;Image...</translation>
    </message>
    <message>
        <source>使用中のステージを番号、テーマ名、作者名とともに1枚のPNG画像にする。</source>
        <translation>Writes the stages in use, numbered, with the theme and author names, as one PNG picture.</translation>
    </message>
    <message>
        <source>クリップボードにステージがありません。</source>
        <translation>The clipboard holds no stages.</translation>
    </message>
    <message>
        <source>クリップボードのステージを読めません。</source>
        <translation>The stages on the clipboard cannot be read.</translation>
    </message>
    <message>
        <source>ステージは16までです。これ以上入りません。</source>
        <translation>A theme holds at most 16 stages. No more fit.</translation>
    </message>
    <message>
        <source>ステージは16までです。%1 ステージのうち、入るのは %2 ステージまでです。</source>
        <translation>A theme holds at most 16 stages. Of the %1 stages, only %2 fit.</translation>
    </message>
    <message>
        <source>PNG画像(*.png)|*.png</source>
        <translation>PNG picture (*.png)|*.png</translation>
    </message>
    <message>
        <source>前回の作業ファイルを開いて起動(&amp;L)</source>
        <translation>Open the &amp;Last Work File at Start</translation>
    </message>
    <message>
        <source>起動したとき、最後に使った作業ファイルを開く。</source>
        <translation>At start, open the work file used last.</translation>
    </message>
    <message>
        <source>色の記号(&amp;C)</source>
        <translation>&amp;Colour Signs</translation>
    </message>
    <message>
        <source>ブロックに色ごとの記号を描き、色を形でも見分けられるようにする（1マス16px以上）。</source>
        <translation>Draw a sign of its colour on each block, so that the colours are told apart by shape too (at 16 px a cell and more).</translation>
    </message>
    <message>
        <source>下絵(&amp;R)</source>
        <translation>&amp;Reference Picture</translation>
    </message>
    <message>
        <source>ステージのブロックの下に画像を敷いて、なぞって描く。</source>
        <translation>Lay a picture under the stage&apos;s blocks and trace it.</translation>
    </message>
    <message>
        <source>下絵を選ぶ(&amp;C)...</source>
        <translation>&amp;Choose Reference Picture...</translation>
    </message>
    <message>
        <source>下絵にする画像ファイルを選ぶ。</source>
        <translation>Choose the picture file to trace.</translation>
    </message>
    <message>
        <source>下絵を表示(&amp;S)</source>
        <translation>&amp;Show Reference Picture</translation>
    </message>
    <message>
        <source>下絵を表示する、または隠す。</source>
        <translation>Show or hide the reference picture.</translation>
    </message>
    <message>
        <source>下絵の濃さ(&amp;D)</source>
        <translation>&amp;Opacity</translation>
    </message>
    <message>
        <source>空のマスに下絵を表示する濃さ（ブロックの下は薄く）</source>
        <translation>How strongly the reference picture shows on empty cells (fainter under blocks)</translation>
    </message>
    <message>
        <source>下絵を動かす(&amp;M)</source>
        <translation>&amp;Move and Scale</translation>
    </message>
    <message>
        <source>ドラッグか矢印キーで下絵を動かし、ホイールか＋－キーで大きさを変える。EscかEnterで終わる。</source>
        <translation>Drag or the arrow keys move the picture, the wheel or + and - scale it; Esc or Enter ends.</translation>
    </message>
    <message>
        <source>ステージに収める(&amp;F)</source>
        <translation>&amp;Fit to Stage</translation>
    </message>
    <message>
        <source>下絵の縦横の比を保って、全体がステージに収まる大きさにする。</source>
        <translation>Size the reference picture, keeping its proportions, so that all of it fits on the stage.</translation>
    </message>
    <message>
        <source>ステージを覆う(&amp;L)</source>
        <translation>Fi&amp;ll Stage</translation>
    </message>
    <message>
        <source>下絵の縦横の比を保って、ステージ全体を覆う大きさにする。</source>
        <translation>Size the reference picture, keeping its proportions, so that it covers the whole stage.</translation>
    </message>
    <message>
        <source>選択範囲の下絵を変換(&amp;V)...</source>
        <translation>Con&amp;vert under Selection...</translation>
    </message>
    <message>
        <source>選択範囲（なければステージ全体）の下にある下絵を、1マス1ピクセルにしてビットマップ変換する。</source>
        <translation>Convert the part of the reference picture under the selection (or the whole stage) into blocks, one pixel a cell.</translation>
    </message>
    <message>
        <source>下絵を外す(&amp;X)</source>
        <translation>&amp;Remove Reference Picture</translation>
    </message>
    <message>
        <source>下絵を使うのをやめる。</source>
        <translation>Stop using the reference picture.</translation>
    </message>
    <message>
        <source>下絵を動かす：ドラッグか矢印キーで移動、ホイールか＋－キーで大きさ、Escで終わる</source>
        <translation>Moving the reference picture: drag or arrow keys to move, wheel or + and - to scale, Esc to end</translation>
    </message>
    <message>
        <source>選択範囲の下に下絵がありません。</source>
        <translation>There is no reference picture under the selection.</translation>
    </message>
    <message>
        <source>下絵を読めないため外しました：%1</source>
        <translation>The reference picture could not be read and was removed: %1</translation>
    </message>
    <message>
        <source>ステージを編集するウィンドウ。Tabで欄を移り、ステージ表示では矢印キーでマスを選ぶ。</source>
        <translation>The window where stages are edited. Tab moves between the fields; in the stage view the arrow keys choose a cell.</translation>
    </message>
    <message>
        <source>編集するステージ</source>
        <translation>Stage being edited</translation>
    </message>
    <message>
        <source>ステージ総数</source>
        <translation>Number of stages</translation>
    </message>
    <message>
        <source>テーマ名</source>
        <translation>Theme name</translation>
    </message>
    <message>
        <source>作者名</source>
        <translation>Author name</translation>
    </message>
    <message>
        <source>交換先のステージの絵</source>
        <translation>Picture of the stage to exchange with</translation>
    </message>
    <message>
        <source>交換先のステージ</source>
        <translation>Stage to exchange with</translation>
    </message>
</context>
<context>
    <name>picoran::ManualWindow</name>
    <message>
        <source>%1 ヘルプ</source>
        <translation>%1 Help</translation>
    </message>
    <message>
        <source>エディタの使い方の説明</source>
        <translation>How to use the editor</translation>
    </message>
    <message>
        <source>ヘルプの本文</source>
        <translation>The manual&apos;s text</translation>
    </message>
    <message>
        <source>矢印キーとPage Up/Page Downで読み進め、Tabでリンクを選んでEnterでたどる。</source>
        <translation>Read on with the arrow keys and Page Up/Page Down; Tab chooses a link and Enter follows it.</translation>
    </message>
</context>
<context>
    <name>picoran::PanelStatusBar</name>
    <message>
        <source>ステータスバー</source>
        <translation>Status bar</translation>
    </message>
</context>
<context>
    <name>picoran::QtPlatform</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>picoran::RecoveryDialog</name>
    <message>
        <source>新規ファイル</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>壊れていたコピー %1 個は開かずに、名前を変えて残してあります：</source>
        <translation>%1 damaged copies were not opened and are kept under other names:</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>    </translation>
    </message>
    <message>
        <source>&#x3000;ほか %1 個</source>
        <translation>    and %1 more</translation>
    </message>
    <message>
        <source>いま読めないコピー %1 個は、次に起動したときにもう一度調べます。</source>
        <translation>%1 copies cannot be read now; they are looked at again at the next start.</translation>
    </message>
    <message>
        <source>作業の復元</source>
        <translation>Restore Work</translation>
    </message>
    <message>
        <source>エディタが正常に終了しなかったため、保存されていない作業が残っています。
復元する作業を選んでください。</source>
        <translation>The editor did not end normally, and unsaved work was left.
Choose the work to restore.</translation>
    </message>
    <message>
        <source>作業ファイル</source>
        <translation>Work file</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ステージ総数</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>復元も破棄もしなかった作業は、次に起動したときにもう一度表示されます。</source>
        <translation>Work neither restored nor discarded is shown again at the next start.</translation>
    </message>
    <message>
        <source>復元する(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>破棄する(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>後で決める(&amp;L)</source>
        <translation>Decide &amp;Later</translation>
    </message>
    <message>
        <source>この作業のあとで、作業ファイルはほかのプログラムによって保存されています。
復元して上書き保存するときに、上書きするかどうかをお尋ねします。</source>
        <translation>Another program has saved the work file since this work.
If you restore it, you will be asked whether to write over the file when you save.</translation>
    </message>
    <message>
        <source>正常に終了しなかったエディタの、保存されていない作業を選んで復元する。</source>
        <translation>Choose unsaved work of an editor that did not end normally, to restore it.</translation>
    </message>
</context>
<context>
    <name>picoran::RecoveryStore</name>
    <message>
        <source>%1: フォルダを作れません</source>
        <translation>%1: cannot make the folder</translation>
    </message>
    <message>
        <source>%1: ロックできません</source>
        <translation>%1: cannot lock</translation>
    </message>
</context>
<context>
    <name>picoran::StageOverview</name>
    <message>
        <source>ステージ一覧</source>
        <translation>Stage Overview</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全ステージの小さな絵。クリックで表示、ドラッグで移動。</source>
        <translation>Small pictures of all stages. Click to show one, drag to move it.</translation>
    </message>
    <message>
        <source>ステージ一覧を閉じる。</source>
        <translation>Close the stage overview.</translation>
    </message>
</context>
<context>
    <name>picoran::StageView</name>
    <message>
        <source>矢印キー：もう一方の端を動かす&#x3000;Space：描く&#x3000;Esc：取りやめ</source>
        <translation>Arrow keys: move the other end   Space: draw   Esc: give up</translation>
    </message>
    <message>
        <source>ステージ表示</source>
        <translation>Stage view</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>矢印キー：マスを動かす&#x3000;Space：クリック&#x3000;Shift+Space：拾う</source>
        <translation>Arrow keys: move the cell   Space: click   Shift+Space: pick up</translation>
    </message>
</context>
</TS>
