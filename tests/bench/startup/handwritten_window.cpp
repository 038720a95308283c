// What quorvane does at start-up, written by hand in plain Qt: Qt's French
// translations, the main window with the same 62 controls, the menu bar and a
// JPEG background, then the 200 x 200 splash with its JPEG, modal in front of
// it for two seconds. The baseline that quorvane's start-up time and memory
// must not exceed.
// Usage: handwritten_window [background.jpg [splash.jpg]]
#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// R rectangle, B button, D difficulty, E line edit, M multi-line edit, L label;
// a label may be bold and of its own size in pixels.
struct Item {
  // Chooses the branch in Make; a letter that has no case of its own there becomes a label.
  char kind;
  int left, top, width, height;
  const char* text;
  // Read as 0xRRGGBB, so 0xb8adad is red 0xb8, green 0xad, blue 0xad. It fills an R and colours
  // the text of E, M and L; Make ignores it for B and D, whose rows hold 0.
  unsigned colour;
  bool bold = false;
  // Like bold, used for labels alone; 0 keeps the size of the application font.
  int pixelSize = 0;
};

// The order matters: Qt stacks later siblings above earlier ones, so each rectangle must come
// before the buttons that lie on it, or it would cover them. Positions count from the top left
// corner of the content area, below the menu bar.
constexpr Item kItems[] = {
    {'R', 488, 574, 204, 44, "", 0x000000},
    {'B', 492, 591, 60, 22, "Sauver", 0},
    {'B', 561, 590, 60, 22, "Lire", 0},
    {'B', 626, 591, 60, 22, "Import", 0},
    {'R', 76, 578, 180, 32, "", 0xb8adad},
    {'D', 116, 585, 35, 20, "2", 0},
    {'D', 81, 585, 31, 20, "1", 0},
    {'D', 150, 585, 30, 20, "3", 0},
    {'D', 185, 585, 30, 20, "4", 0},
    {'D', 218, 585, 32, 20, "5", 0},
    {'E', 182, 105, 245, 22, "Titre de la fiche", 0},
    {'E', 564, 105, 294, 22, "Genre et espèce", 0},
    {'E', 182, 139, 245, 22, "Si connu", 0},
    {'E', 599, 138, 259, 22, "Falls bekannt", 0x160a0a},
    {'E', 108, 170, 407, 20, "Qui a décrit ce poisson?", 0x0f0505},
    {'E', 599, 173, 259, 20, "par exemple: cichlidae", 0},
    {'E', 108, 205, 750, 20, "Anciens noms tombés en synonymie", 0x170d0d},
    {'L', 13, 105, 114, 20, "Nom du poisson:", 0xf0ecec},
    {'L', 452, 105, 114, 20, "Nom scientifique:", 0x000000},
    {'L', 13, 137, 145, 20, "Nom commun français:", 0xffffff},
    {'L', 438, 139, 159, 20, "Nom commun allemand:", 0x000000},
    {'L', 13, 171, 80, 19, "Descripteur:", 0xf8f8f8},
    {'L', 536, 171, 51, 19, "Famille:", 0x000000},
    {'L', 13, 206, 89, 19, "Synonyme(s):", 0xf3f1f1},
    {'E', 108, 233, 198, 20, "Taille maximale adulte", 0x170d0d},
    {'L', 33, 233, 60, 19, "Taille:", 0xffffff},
    {'E', 424, 237, 434, 20, "Pays ou région(s) d'origine", 0x170d0d},
    {'E', 118, 328, 187, 20, "Nombre d'années", 0x170d0d},
    {'M', 104, 525, 750, 47, "Comment différencier mâles et femelles...  Détails scabreux autorisés!",
     0x170d0d},
    {'M', 104, 471, 750, 42, "Est-il social, territorial, incompatibilités...", 0x170d0d},
    {'E', 423, 328, 434, 20, "Facile, difficile, vivipare...", 0x170d0d},
    {'E', 635, 264, 223, 20, "GH, dure, douce...", 0x170d0d},
    {'E', 108, 264, 198, 20, "Plage de températures", 0x170d0d},
    {'E', 424, 264, 142, 20, "Type d'eau", 0x170d0d},
    {'L', 373, 238, 49, 19, "Origine:", 0xffffff},
    {'L', 33, 265, 73, 19, "Température:", 0xffffff},
    {'L', 396, 265, 31, 19, "pH:", 0xffffff},
    {'L', 590, 265, 42, 19, "Dureté:", 0x000000},
    {'L', 19, 361, 83, 19, "Zone de vie:", 0xffffff},
    {'L', 19, 415, 83, 19, "Description:", 0xffffff},
    {'L', 5, 472, 97, 19, "Comportement:", 0xffffff},
    {'L', 9, 526, 93, 31, "Dimorphisme, reproduction:", 0xffffff},
    {'L', 5, 329, 113, 19, "Espérance de vie:", 0xffffff},
    {'L', 329, 329, 97, 19, "Reproduction:", 0xffffff},
    {'L', 19, 587, 73, 19, "Difficulté:", 0xffffff},
    {'M', 104, 360, 750, 42, "Poisson de fond, de surface, aimant la végétation ou la mangeant...", 0x170d0d},
    {'M', 104, 414, 750, 42, "A quoi ressemble ce poisson?", 0x170d0d},
    {'L', 108, 14, 632, 62, "Remplissez les champs. N'hésitez pas à consulter l'aide en ligne...", 0x2218d9,
     true, 24},
    {'E', 452, 68, 223, 20, "", 0x170d0d},
    {'L', 349, 69, 101, 20, "Fichier image:", 0xf0ecec, true},
    {'E', 170, 296, 136, 20, "longueur en cm", 0x170d0d},
    {'E', 424, 296, 434, 20, "omnivore, carnivore, alguivore, sec, congelé", 0x170d0d},
    {'L', 6, 297, 164, 19, "Taille min. de l'aquarium:", 0xffffff},
    {'L', 349, 297, 98, 19, "Nourriture:", 0xffffff},
    {'L', 566, 569, 55, 16, "Données", 0xeef208},
    {'B', 730, 20, 128, 22, "Quorvane Info", 0},
    {'B', 698, 68, 160, 22, "Choisir le fichier image", 0},
    {'B', 262, 587, 122, 22, "Créer la fiche html", 0},
    {'B', 390, 587, 86, 22, "Voir la fiche", 0},
    {'B', 698, 591, 47, 22, "Aide", 0},
    {'B', 752, 590, 49, 22, "Clear", 0},
    {'B', 807, 590, 57, 22, "Quitter", 0},
};

// A back colour, if any, under a picture drawn at its own size from the top
// left corner.
class Backdrop : public QWidget {
 public:
  // An empty or unreadable path leaves a null image and the default colour is invalid; paintEvent
  // skips either one, so a window without a picture still works.
  explicit Backdrop(const QString& picture, QColor back = QColor()) : image_(picture), back_(back) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The fill goes first, as it would otherwise hide the picture.
    if (back_.isValid()) painter.fillRect(rect(), back_);
    if (!image_.isNull()) painter.drawImage(QPoint(0, 0), image_);
  }

 private:
  // Decoded once in the constructor, so that repainting does not read the JPEG again.
  QImage image_;
  QColor back_;
};

class Filled : public QWidget {
 public:
  Filled(QWidget* parent, QColor fill) : QWidget(parent), fill_(fill) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(Qt::black);
    // A one pixel pen draws the right and bottom edges at x + width and y + height, just outside
    // the widget. With 1 taken off, a 204 x 44 rectangle has its last edges at 203 and 43, where
    // they show.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor fill_;
};

// Works on a copy of the palette, which has to be set back to take effect; the other roles keep
// their colours.
void Colour(QWidget& widget, QPalette::ColorRole role, unsigned rgb) {
  QPalette palette = widget.palette();
  palette.setColor(role, QColor::fromRgb(rgb));
  widget.setPalette(palette);
}

// The new widget belongs to content, which deletes it; the group merely links the radio buttons.
// The caller sets the geometry.
QWidget* Make(const Item& item, QWidget* content, QButtonGroup& difficulty) {
  const QString text = QString::fromUtf8(item.text);
  switch (item.kind) {
    case 'R':
      return new Filled(content, QColor::fromRgb(item.colour));
    case 'B': {
      auto* button = new QPushButton(text, content);
      // Neither a click nor the Tab key moves the keyboard focus here, so it stays in the text
      // field being edited.
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
    case 'D': {
      auto* radio = new QRadioButton(text, content);
      // A button group is exclusive by default: checking one difficulty unchecks the one before.
      difficulty.addButton(radio);
      return radio;
    }
    case 'E': {
      auto* line = new QLineEdit(text, content);
      Colour(*line, QPalette::Text, item.colour);
      return line;
    }
    case 'M': {
      auto* area = new QPlainTextEdit(text, content);
      Colour(*area, QPalette::Text, item.colour);
      return area;
    }
    default: {
      auto* label = new QLabel(text, content);
      // Lets a long text such as "Dimorphisme, reproduction:" break over two lines in its 93 x 31
      // box.
      label->setWordWrap(true);
      Colour(*label, QPalette::WindowText, item.colour);
      // Other labels go on inheriting the application font. "Fichier image:" is bold with size 0,
      // so it keeps the 12 pixels set in main; the heading gets bold and 24.
      if (item.bold || item.pixelSize > 0) {
        QFont font = label->font();
        font.setBold(item.bold);
        if (item.pixelSize > 0) font.setPixelSize(item.pixelSize);
        label->setFont(font);
      }
      return label;
    }
  }
}

// With one argument argc is 2: index 1 gives the background and index 2 a null string, from which
// Backdrop gets no picture.
QString Argument(int argc, char** argv, int index) {
  return argc > index ? QString::fromLocal8Bit(argv[index]) : QString();
}

// The splash: a fixed dark square with its picture, closed by a timer.
void ShowSplash(const QString& picture) {
  auto* splash = new Backdrop(picture, QColor(0x05, 0x05, 0x05));
  // The splash has no parent to delete it, so closing it must free it.
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->setWindowTitle(QStringLiteral("Quorvane"));
  splash->setFixedSize(200, 200);
  // Has to be set before show(), as a change on a visible window has no effect until it is hidden
  // and shown again.
  splash->setWindowModality(Qt::ApplicationModal);
  splash->show();
  // Naming the splash as receiver drops the timer if the user closes the splash, and so deletes
  // it, before the two seconds are over.
  QTimer::singleShot(2000, splash, &QWidget::close);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt's own texts in French, as quorvane's file dialogs and buttons have them.
  QTranslator qtTexts;
  // Installed before any widget exists, so that texts made later are translated. The application
  // does not own the translator, which therefore lives until main returns. If the file is not
  // found, Qt's texts stay untranslated.
  if (qtTexts.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts);
  // The font that quorvane's controls use.
  QFont font(QStringLiteral("Liberation Sans"));
  // Pixels rather than points keep the texts in proportion to the fixed pixel boxes of kItems,
  // whatever the screen's resolution.
  font.setPixelSize(12);
  QApplication::setFont(font);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Outil de génération de fiches poisson"));
  auto* layout = new QVBoxLayout(&window);
  // Without this the style's margins would surround the picture and shift the controls within the
  // window.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* menus = new QMenuBar();
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("Quit"), QKeySequence(QStringLiteral("Ctrl+Q")), &application,
                  &QApplication::quit);
  QMenu* edit = menus->addMenu(QStringLiteral("&Edit"));
  // A leading '-' stands for a separator; the other strings become entries, with & before the
  // shortcut letter.
  for (const char* item : {"&Undo", "-", "Cu&t", "&Copy", "&Paste", "Clear", "-", "Select &All"}) {
    if (item[0] == '-')
      edit->addSeparator();
    else
      edit->addAction(QString::fromUtf8(item));
  }
  // The layout puts the bar above the content and makes it a child of the window, which then
  // deletes it.
  layout->setMenuBar(menus);
  auto* content = new Backdrop(Argument(argc, argv, 1));
  // Large enough for all of kItems: the rightmost control ends at 807 + 57 = 864 and the lowest at
  // 574 + 44 = 618. The fixed size keeps the layout from stretching it.
  content->setFixedSize(877, 626);
  layout->addWidget(content);
  QButtonGroup difficulty;
  // Made before window.show(), so the controls appear together with their parent and need no
  // show() of their own.
  for (const Item& item : kItems)
    Make(item, content, difficulty)->setGeometry(item.left, item.top, item.width, item.height);
  window.show();
  // As quorvane's Open event, once the event loop runs.
  QTimer::singleShot(0, [&] { ShowSplash(Argument(argc, argv, 2)); });
  // The loop first gets to the zero timer that opens the splash, and ends with Quit or when the
  // last window closes.
  return application.exec();
}
