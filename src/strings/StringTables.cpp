/*
 * Defines the built-in UI string tables declared in StringTables.h: four 58-entry tables for ids 1
 * to 58, indexed by id minus 1, and three 33-entry extra tables for ids 101 to 133, indexed by id
 * minus 101. The include matters, since its extern declarations give these namespace-scope const
 * arrays external linkage, which const alone would deny. Sizes come from the header, so too many
 * initializers fail to compile and too few leave trailing null pointers. The id comments are not
 * read by the compiler: position alone sets an id, so inserting an entry mid-table shifts every
 * later one.
 */
#include "StringTables.h"

// "\t" separates a menu caption from its shortcut.

// English: also what every other table falls back to.
const char16_t* const kEnglishTexts[kStringCount] = {
    u"New Template",                                                    // 1
    u"Custom",                                                          // 2
    u"Please type Template name to create.",                            // 3
    u"The same Template name already exists.",                          // 4
    u"Open Template",                                                   // 5
    u"Wallpaper",                                                       // 6
    u"Image",                                                           // 7
    u"Text",                                                            // 8
    u"Image+Text",                                                      // 9
    u"Video",                                                           // 10
    u"RSS",                                                             // 11
    u"Name",                                                            // 12
    u"Width",                                                           // 13
    u"Height",                                                          // 14
    u"Resolution",                                                      // 15
    u"Delete",                                                          // 16
    u"Property",                                                        // 17
    u"OK",                                                              // 18
    u"Cancel",                                                          // 19
    u"Template Design",                                                 // 20
    u"Slide Creation",                                                  // 21
    u"Contents Edit",                                                   // 22
    u"&Template Window",                                                // 23
    u"&Layer Window",                                                   // 24
    u"&Resource Window",                                                // 25
    u"Do you want to delete the selected %s?",                          // 26
    u"Please check the position and size of %s again?",                 // 27
    u"Layer",                                                           // 28
    u"Resource",                                                        // 29
    u"Sequence",                                                        // 30
    u"Do you want to save Template?",                                   // 31
    u"The same file name already exists? Do you want to overwrite it?", // 32
    u"Failed to open Template.",                                        // 33
    u"&File",                                                           // 34
    u"&Edit",                                                           // 35
    u"&View",                                                           // 36
    u"&Help",                                                           // 37
    u"&New\tCtrl+N",                                                    // 38
    u"&Open...\tCtrl+O",                                                // 39
    u"&Save\tCtrl+S",                                                   // 40
    u"Save &As...",                                                     // 41
    u"E&xit",                                                           // 42
    u"&About Panelora...",                                              // 43
    u"&Template Design",                                                // 44
    u"&Slide Creation",                                                 // 45
    u"&Contents Edit",                                                  // 46
    u"Opacity",                                                         // 47
    u"Ratio",                                                           // 48
    u"Make Object Copy",                                                // 49
    u"Add Image",                                                       // 50
    u"Add Text",                                                        // 51
    u"Please select Template to open.",                                 // 52
    u"No saved Template.",                                              // 53
    u"Currently multiple video playback is not supported.",             // 54
    u"Currently multiple News Feeds is not supported.",                 // 55
    u"Lan&guage",                                                       // 56
    u"Panelora Editor",                                                 // 57
    u"Panelora",                                                        // 58
};

// Korean (code 100).
const char16_t* const kKoreanTexts[kStringCount] = {
    u"새 템플릿",                                          // 1
    u"사용자 정의",                                        // 2
    u"생성할 템플릿 이름을 입력하세요.",                   // 3
    u"같은 템플릿 이름이 사용중입니다.",                   // 4
    u"템플릿 열기",                                        // 5
    u"배경이미지",                                         // 6
    u"이미지",                                             // 7
    u"텍스트",                                             // 8
    u"이미지+텍스트",                                      // 9
    u"비디오",                                             // 10
    u"뉴스피드",                                           // 11
    u"이름",                                               // 12
    u"가로",                                               // 13
    u"세로",                                               // 14
    u"해상도",                                             // 15
    u"삭제",                                               // 16
    u"속성",                                               // 17
    u"확인",                                               // 18
    u"취소",                                               // 19
    u"템플릿 디자인",                                      // 20
    u"슬라이드 생성",                                      // 21
    u"컨텐츠 편집",                                        // 22
    u"템플릿 창(&T)",                                      // 23
    u"레이어 창(&L)",                                      // 24
    u"리소스 창(&R)",                                      // 25
    u"선택된 %s를 삭제하시겠습니까?",                      // 26
    u"%s 위치와 크기를 다시 확인하세요.",                  // 27
    u"레이어",                                             // 28
    u"리소스",                                             // 29
    u"편집 순서",                                          // 30
    u"템플릿을 저장하시겠습니까?",                         // 31
    u"같은 이름의 파일이 이미 있습니다? 덮어쓰시겠습니까", // 32
    u"템플릿 열기에 실패했습니다.",                        // 33
    u"파일(&F)",                                           // 34
    u"편집(&E)",                                           // 35
    u"보기(&V)",                                           // 36
    u"도움말(&H)",                                         // 37
    u"새로 만들기(&N)\tCtrl+N",                            // 38
    u"열기(&O)...\tCtrl+O",                                // 39
    u"저장(&S)\tCtrl+S",                                   // 40
    u"다른 이름으로 저장(&A)...",                          // 41
    u"끝내기(&X)",                                         // 42
    u"Panelora 정보(&A)...",                               // 43
    u"템플릿 디자인(&T)",                                  // 44
    u"슬라이드 생성(&S)",                                  // 45
    u"컨텐츠 편집(&C)",                                    // 46
    u"투명도",                                             // 47
    u"화면비율",                                           // 48
    u"오브젝트 복사본 생성",                               // 49
    u"이미지 추가",                                        // 50
    u"텍스트 추가",                                        // 51
    u"템플릿을 선택하세요.",                               // 52
    u"저장된 템플릿이 없습니다.",                          // 53
    u"여러개 비디오 재생은 현재 지원되지 않습니다.",       // 54
    u"여러개 뉴스 피드는 현재 지원되지 않습니다.",         // 55
    u"언어(&G)",                                           // 56
    u"Panelora 에디터",                                    // 57
    u"Panelora",                                           // 58
};

// Japanese (code 103). Ids 48, 51 and 53 end in blanks on purpose.
const char16_t* const kJapaneseTexts[kStringCount] = {
    u"新しいテンプレート",                                   // 1
    u"カスタマイズ",                                         // 2
    u"作成するテンプレートの名前を入力してください。",       // 3
    u"同じテンプレート名が使用中です。",                     // 4
    u"テンプレートを開く",                                   // 5
    u"背景画像",                                             // 6
    u"画像",                                                 // 7
    u"テキスト",                                             // 8
    u"画像+テキスト",                                        // 9
    u"ビデオ",                                               // 10
    u"ニュースフィード",                                     // 11
    u"名前",                                                 // 12
    u"横",                                                   // 13
    u"縦",                                                   // 14
    u"解像度",                                               // 15
    u"削除",                                                 // 16
    u"属性",                                                 // 17
    u"確認",                                                 // 18
    u"キャンセル",                                           // 19
    u"テンプレートデザイン",                                 // 20
    u"スライド作成",                                         // 21
    u"コンテンツ編集",                                       // 22
    u"テンプレートペイン(&T)",                               // 23
    u"レイヤーペイン(&L)",                                   // 24
    u"リソースペイン(&R)",                                   // 25
    u"選択された%sを削除しますか？",                         // 26
    u"%sの位置と大きさを再確認してください。",               // 27
    u"レイヤー",                                             // 28
    u"リソース",                                             // 29
    u"編集順",                                               // 30
    u"テンプレートを保存しますか？",                         // 31
    u"同じ名前のファイルが既に存在します。上書きしますか？", // 32
    u"テンプレートを開くに失敗しました。",                   // 33
    u"ファイル(&F)",                                         // 34
    u"編集(&E)",                                             // 35
    u"表示(&V)",                                             // 36
    u"ヘルプ(&H)",                                           // 37
    u"新規作成(&N)\tCtrl+N",                                 // 38
    u"開く(&O)...\tCtrl+O",                                  // 39
    u"保存(&S)\tCtrl+S",                                     // 40
    u"別名で保存(&A)...",                                    // 41
    u"終了(&X)",                                             // 42
    u"Panelora 情報(&A)...",                                 // 43
    u"テンプレートデザイン(&T)",                             // 44
    u"スライド作成(&S)",                                     // 45
    u"コンテンツ編集(&C)",                                   // 46
    u"透明度",                                               // 47
    u"アスペクト比      ",                                   // 48
    u"オブジェクトのコピーを作成",                           // 49
    u"画像を追加",                                           // 50
    u"テキストを追加      ",                                 // 51
    u"テンプレートを選択してください。",                     // 52
    u"保存したテンプレートはありません。 ",                  // 53
    u"複数のビデオの再生は、現在サポートされていません。",   // 54
    u"複数のニュースフィードは現在サポートされていません。", // 55
    u"言語(&G)",                                             // 56
    u"Panelora エディター",                                  // 57
    u"Panelora",                                             // 58
};

// The Chinese menu choice (code 104) shows the English texts word for word.
const char16_t* const kCode104Texts[kStringCount] = {
    u"New Template",                                                    // 1
    u"Custom",                                                          // 2
    u"Please type Template name to create.",                            // 3
    u"The same Template name already exists.",                          // 4
    u"Open Template",                                                   // 5
    u"Wallpaper",                                                       // 6
    u"Image",                                                           // 7
    u"Text",                                                            // 8
    u"Image+Text",                                                      // 9
    u"Video",                                                           // 10
    u"RSS",                                                             // 11
    u"Name",                                                            // 12
    u"Width",                                                           // 13
    u"Height",                                                          // 14
    u"Resolution",                                                      // 15
    u"Delete",                                                          // 16
    u"Property",                                                        // 17
    u"OK",                                                              // 18
    u"Cancel",                                                          // 19
    u"Template Design",                                                 // 20
    u"Slide Creation",                                                  // 21
    u"Contents Edit",                                                   // 22
    u"&Template Window",                                                // 23
    u"&Layer Window",                                                   // 24
    u"&Resource Window",                                                // 25
    u"Do you want to delete the selected %s?",                          // 26
    u"Please check the position and size of %s again?",                 // 27
    u"Layer",                                                           // 28
    u"Resource",                                                        // 29
    u"Sequence",                                                        // 30
    u"Do you want to save Template?",                                   // 31
    u"The same file name already exists? Do you want to overwrite it?", // 32
    u"Failed to open Template.",                                        // 33
    u"&File",                                                           // 34
    u"&Edit",                                                           // 35
    u"&View",                                                           // 36
    u"&Help",                                                           // 37
    u"&New\tCtrl+N",                                                    // 38
    u"&Open...\tCtrl+O",                                                // 39
    u"&Save\tCtrl+S",                                                   // 40
    u"Save &As...",                                                     // 41
    u"E&xit",                                                           // 42
    u"&About Panelora...",                                              // 43
    u"&Template Design",                                                // 44
    u"&Slide Creation",                                                 // 45
    u"&Contents Edit",                                                  // 46
    u"Opacity",                                                         // 47
    u"Ratio",                                                           // 48
    u"Make Object Copy",                                                // 49
    u"Add Image",                                                       // 50
    u"Add Text",                                                        // 51
    u"Please select Template to open.",                                 // 52
    u"No saved Template.",                                              // 53
    u"Currently multiple video playback is not supported.",             // 54
    u"Currently multiple News Feeds is not supported.",                 // 55
    u"Lan&guage",                                                       // 56
    u"Panelora Editor",                                                 // 57
    u"Panelora",                                                        // 58
};

// Id 101 sits at index 0 and id 133 at index 32, the last of the 33 slots. Entry 119 is two
// adjacent literals with no comma between them, which the compiler joins into one string. A
// missing comma anywhere else would merge two entries the same way, shift every later id down by
// one and leave the final slot null. Entries 119, 120 and 132 each hold one %s, and every
// translation below keeps exactly one.
const char16_t* const kEnglishExtraTexts[kExtraStringCount] = {
    u"Open from &Library...",                                                            // 101
    u"&Undo\tCtrl+Z",                                                                    // 102
    u"&Redo\tCtrl+Y",                                                                    // 103
    u"Save",                                                                             // 104
    u"Don't Save",                                                                       // 105
    u"Failed to save Template.",                                                         // 106
    u"The editor was not closed normally. Do you want to restore the unsaved Template?", // 107
    u"Restore",                                                                          // 108
    u"Discard",                                                                          // 109
    u"The unsaved Template could not be restored.",                                      // 110
    u"Recent &Templates",                                                                // 111
    u"No recent Template",                                                               // 112
    u"Untitled",                                                                         // 113
    u"Cu&t\tCtrl+X",                                                                     // 114
    u"&Copy\tCtrl+C",                                                                    // 115
    u"&Paste\tCtrl+V",                                                                   // 116
    u"Unsaved changes cannot be copied for recovery. The editor keeps trying.",          // 117
    u"Unsaved changes are copied for recovery again.",                                   // 118
    u"The editor was not closed normally. The unsaved Template can be restored as it was at %s, "
    u"before its last changes. Do you want to restore this older copy?", // 119
    u"The record of unsaved work is not a file and cannot be used: %s",  // 120
    u"Arr&ange",                                                         // 121
    u"Align &Left",                                                      // 122
    u"Align &Centre",                                                    // 123
    u"Align &Right",                                                     // 124
    u"Align &Top",                                                       // 125
    u"Align &Middle",                                                    // 126
    u"Align &Bottom",                                                    // 127
    u"Distribute &Horizontally",                                         // 128
    u"Distribute &Vertically",                                           // 129
    u"Same &Width",                                                      // 130
    u"Same &Height",                                                     // 131
    u"Do you want to delete the %s selected layers?",                    // 132
    u"Select &All\tCtrl+A",                                              // 133
};

// Korean puts each access key after the text in parentheses, as in (&L), because its words have no
// Latin letter for & to mark. The letters mostly match the English ones, though 131 marks E where
// English marks H. In 132 the %s moves before the counter word 개, and in 119 it lands before 의.
// Word order may change freely as long as the single %s stays.
const char16_t* const kKoreanExtraTexts[kExtraStringCount] = {
    u"라이브러리에서 열기(&L)...",                                                         // 101
    u"실행 취소(&U)\tCtrl+Z",                                                              // 102
    u"다시 실행(&R)\tCtrl+Y",                                                              // 103
    u"저장",                                                                               // 104
    u"저장 안 함",                                                                         // 105
    u"템플릿을 저장하지 못했습니다.",                                                      // 106
    u"편집기가 정상적으로 종료되지 않았습니다. 저장하지 않은 템플릿을 복구하시겠습니까?",  // 107
    u"복구",                                                                               // 108
    u"버리기",                                                                             // 109
    u"저장하지 않은 템플릿을 복구하지 못했습니다.",                                        // 110
    u"최근 템플릿(&T)",                                                                    // 111
    u"최근 템플릿 없음",                                                                   // 112
    u"제목 없음",                                                                          // 113
    u"잘라내기(&T)\tCtrl+X",                                                               // 114
    u"복사(&C)\tCtrl+C",                                                                   // 115
    u"붙여넣기(&P)\tCtrl+V",                                                               // 116
    u"저장하지 않은 변경 내용을 복구용으로 복사할 수 없습니다. 편집기가 계속 시도합니다.", // 117
    u"저장하지 않은 변경 내용이 다시 복구용으로 복사됩니다.",                              // 118
    u"편집기가 정상적으로 종료되지 않았습니다. 저장하지 않은 템플릿을 마지막 변경 전인 %s의 상태로 "
    u"복구할 수 있습니다. 이 이전 사본을 복구하시겠습니까?",               // 119
    u"저장하지 않은 작업의 기록이 파일이 아니어서 사용할 수 없습니다: %s", // 120
    u"정렬(&A)",                                                           // 121
    u"왼쪽 맞춤(&L)",                                                      // 122
    u"가운데 맞춤(&C)",                                                    // 123
    u"오른쪽 맞춤(&R)",                                                    // 124
    u"위쪽 맞춤(&T)",                                                      // 125
    u"중간 맞춤(&M)",                                                      // 126
    u"아래쪽 맞춤(&B)",                                                    // 127
    u"가로 간격 균등(&H)",                                                 // 128
    u"세로 간격 균등(&V)",                                                 // 129
    u"같은 너비(&W)",                                                      // 130
    u"같은 높이(&E)",                                                      // 131
    u"선택한 레이어 %s개를 삭제하시겠습니까?",                             // 132
    u"모두 선택(&A)\tCtrl+A",                                              // 133
};

// Access keys use the same parenthesised style and the same letters as the Korean table, including
// E for 131. Entry 119 breaks its literal between % and s. Adjacent literals are joined before
// use, so the stored text still holds an intact %s. The two pieces must stay in that order with
// nothing but whitespace between them. In 132 the %s comes before the counter 個.
const char16_t* const kJapaneseExtraTexts[kExtraStringCount] = {
    u"ライブラリから開く(&L)...",                                                          // 101
    u"元に戻す(&U)\tCtrl+Z",                                                               // 102
    u"やり直し(&R)\tCtrl+Y",                                                               // 103
    u"保存",                                                                               // 104
    u"保存しない",                                                                         // 105
    u"テンプレートを保存できませんでした。",                                               // 106
    u"エディターが正常に終了しませんでした。保存されていないテンプレートを復元しますか？", // 107
    u"復元",                                                                               // 108
    u"破棄",                                                                               // 109
    u"保存されていないテンプレートを復元できませんでした。",                               // 110
    u"最近使ったテンプレート(&T)",                                                         // 111
    u"最近使ったテンプレートはありません",                                                 // 112
    u"無題",                                                                               // 113
    u"切り取り(&T)\tCtrl+X",                                                               // 114
    u"コピー(&C)\tCtrl+C",                                                                 // 115
    u"貼り付け(&P)\tCtrl+V",                                                               // 116
    u"保存されていない変更を復元用にコピーできません。エディターは再試行を続けます。",     // 117
    u"保存されていない変更は再び復元用にコピーされています。",                             // 118
    u"エディターが正常に終了しませんでした。保存されていないテンプレートを、最後の変更より前の%"
    u"sの状態に復元できます。この古いコピーを復元しますか？",              // 119
    u"保存されていない作業の記録がファイルではないため使用できません: %s", // 120
    u"整列(&A)",                                                           // 121
    u"左揃え(&L)",                                                         // 122
    u"左右中央揃え(&C)",                                                   // 123
    u"右揃え(&R)",                                                         // 124
    u"上揃え(&T)",                                                         // 125
    u"上下中央揃え(&M)",                                                   // 126
    u"下揃え(&B)",                                                         // 127
    u"左右に等間隔に配置(&H)",                                             // 128
    u"上下に等間隔に配置(&V)",                                             // 129
    u"幅を揃える(&W)",                                                     // 130
    u"高さを揃える(&E)",                                                   // 131
    u"選択した%s個のレイヤーを削除しますか？",                             // 132
    u"すべて選択(&A)\tCtrl+A",                                             // 133
};
