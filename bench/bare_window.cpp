// A bare Qt Widgets window showing one label: the yardstick for the
// program's start-up. BRINSELOT_EXIT_AFTER_FIRST_PAINT=1 ends it right after
// its first paint, as it does the program.
#include <QApplication>
#include <QLabel>

namespace {

class Label : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (qEnvironmentVariableIntValue("BRINSELOT_EXIT_AFTER_FIRST_PAINT") == 1) QCoreApplication::exit(0);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Label label(QStringLiteral("Brinselot"));
  label.setGeometry(261, 235, 463, 254);
  label.show();
  return QApplication::exec();
}
