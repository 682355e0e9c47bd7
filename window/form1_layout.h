#pragma once
// The window's layout as data: the window's own settings, then every control
// in the order of creation, which is also the order in which they cover one
// another, with its place and size in twips, its tab index and its settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace layout {

enum class Type { TextBox, CommandButton, DirListBox, FileListBox, DriveListBox, PictureBox, Label, Image, Line };

struct Font {
  std::string_view face;
  double points = 0;
  int weight = 400;
  bool underline = false;
};

// What a control sets beyond its place, size and tab index; empty fields are
// the control type's defaults.
struct Settings {
  std::string_view text{};     // Text of a text box, Caption of a button or label
  std::string_view pattern{};  // Pattern of a file list
  std::string_view picture{};  // Picture, one of the pictures below
  std::string_view toolTip{};  // ToolTipText
  std::optional<Font> font{};
  std::optional<std::int32_t> foreColor{};
  std::optional<int> backStyle{};
  std::string_view mouseIcon{};  // MousePointer 99 with this MouseIcon
};

// A control. A line gives its end points (X1, Y1) and (X2, Y2) in place of
// left, top, width and height. Images and the line have no tab index (-1); an
// array element gives its index, other controls -1.
struct Control {
  std::string_view name;
  int index;
  Type type;
  int left, top, width, height;
  int tabIndex;
  Settings settings;
};

// The window.
inline constexpr std::string_view kCaption = "Brinselot";
inline constexpr std::string_view kIcon = ":/pictures/form1_icon.ico";
inline constexpr int kClientLeft = 3915, kClientTop = 3525, kClientWidth = 6945, kClientHeight = 3810;

// The pictures.
inline constexpr std::string_view kLinkPointer = ":/pictures/link_pointer.ico";
inline constexpr int kLinkPointerHotSpotX = 16, kLinkPointerHotSpotY = 16;
inline constexpr std::string_view kPicture3Start = ":/pictures/picture3_start.bmp";
inline constexpr std::string_view kPicture1Start = ":/pictures/picture1_start.jpg";
inline constexpr std::string_view kPicture2Start = ":/pictures/picture2_start.jpg";
inline constexpr std::string_view kBannerStrip = ":/pictures/banner_strip.bmp";
inline constexpr std::string_view kBackgroundTile = ":/pictures/background_tile.bmp";

inline constexpr std::string_view kPicturePattern = "*.jpg;*.gif;*.png;*.jpeg;*.ico;*.cur;*.tif;*.pcd;*.pcx;*.tga";
inline constexpr std::string_view kSansSerif = "MS Sans Serif";
// Label3: the program's title and a credit line.
inline constexpr std::string_view kTitleAndCredit = "Brinselot por Iker";
inline constexpr std::string_view kMakerAddressCaption = "WWW.BRINSELOT.EXAMPLE.COM";

// Box settings of Picture1, Picture2 and Picture3: a flat one-pixel border,
// the window background behind the picture, the window text as fore colour.
inline constexpr std::int32_t kBoxBackColor = static_cast<std::int32_t>(0x80000005u);
inline constexpr std::int32_t kBoxForeColor = static_cast<std::int32_t>(0x80000008u);

using enum Type;

// clang-format off
inline constexpr std::array<Control, 26> kControls{{
//  name         index type           left   top    width  height tab
  {"Text1",     -1,   TextBox,       5040,  3360,  1515,  285,   11, {.text = "Aqui el nombre"}},
  {"Command2",  -1,   CommandButton, 5040,  3120,  1515,  195,   10, {.text = "Guardar"}},
  {"Dir1",      -1,   DirListBox,    1680,  2640,  3135,  540,    9, {}},
  {"File1",     -1,   FileListBox,   1680,  3240,  3135,  480,    8, {.pattern = kPicturePattern}},
  {"Drive1",    -1,   DriveListBox,  1680,  2280,  3135,  315,    7, {}},
  {"Dir",       -1,   DirListBox,    1680,   840,  3135,  540,    6, {}},
  {"File",      -1,   FileListBox,   1680,  1440,  3135,  480,    5, {.pattern = kPicturePattern}},
  {"Drive",     -1,   DriveListBox,  1680,   480,  3135,  315,    4, {}},
  {"Picture3",  -1,   PictureBox,    5040,   960,  1455,  1475,   3, {.picture = kPicture3Start}},
  {"Picture1",  -1,   PictureBox,     120,  2160,  1475,  1475,   2, {.picture = kPicture1Start, .toolTip = "Avatar 2"}},
  {"Command1",  -1,   CommandButton, 5040,  2640,  1515,  435,    1, {.text = "Mix", .font = Font{kSansSerif, 12, 700}}},
  {"Picture2",  -1,   PictureBox,     120,   480,  1475,  1475,   0, {.picture = kPicture2Start, .toolTip = "Avatar 1"}},
  {"Label5",    -1,   Label,          240,  3720,  1215,  255,   16, {.backStyle = 0}},
  {"Label4",    -1,   Label,            0,     0,  2895,  255,   15, {.text = kMakerAddressCaption,
                                                                       .font = Font{kSansSerif, 8.25, 700, true},
                                                                       .foreColor = 0x00FF0000, .backStyle = 0,
                                                                       .mouseIcon = kLinkPointer}},
  {"Label3",    -1,   Label,         5280,   480,   975,  495,   14, {.text = kTitleAndCredit, .backStyle = 0}},
  {"Label2",    -1,   Label,         1680,  2040,  2295,  255,   13, {.text = "Escoje el avatar 2", .backStyle = 0}},
  {"Label1",    -1,   Label,         1680,   240,  3015,  255,   12, {.text = "Escoje el avatar 1", .backStyle = 0}},
  {"Image4545",  0,   Image,         2280,     0,  4695,  300,   -1, {.picture = kBannerStrip}},
  {"Image4545",  1,   Image,         4320,     0,  4695,  300,   -1, {.picture = kBannerStrip}},
  {"Image4545",  3,   Image,            0,     0,  4695,  300,   -1, {.picture = kBannerStrip}},
//  name         index type           X1     Y1     X2     Y2
  {"Line1",     -1,   Line,          1680,  2040,  4800,  2040,  -1, {}},
  {"Image222",   0,   Image,         2520,  1800,  4650,  2955,  -1, {.picture = kBackgroundTile}},
  {"Image222",   1,   Image,         2400,   240,  4650,  2955,  -1, {.picture = kBackgroundTile}},
  {"Image222",   3,   Image,        -1680,  1680,  4650,  2955,  -1, {.picture = kBackgroundTile}},
  {"Image222",   2,   Image,        -2040,   240,  4650,  2955,  -1, {.picture = kBackgroundTile}},
  {"Image4545",  2,   Image,          840,     0,  4695,  300,   -1, {.picture = kBannerStrip}},
}};
// clang-format on

// Labels, images and the line are drawn on the window itself, beneath every other control.
constexpr bool Windowless(Type type) noexcept { return type == Label || type == Image || type == Line; }

}  // namespace layout
