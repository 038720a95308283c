// The smallest Qt Widgets window that shows text: one label and one line
// edit, so that fonts and styles are set up as in any real window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Outil de génération de fiches poisson"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Nom du poisson:")));
  layout->addWidget(new QLineEdit(QStringLiteral("Titre de la fiche")));
  window.show();
  return application.exec();
}
