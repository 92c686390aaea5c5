// The least a Qt 6 Widgets program does to show what MainWindow shows: a frameless 400x286 window
// at 50,50 (MainWindow's stored place, which the X server keeps when no window manager runs) with
// one JPEG picture and one CJK label in the launcher's font. The launcher's cold start and memory
// are measured against this program's: a Qt launcher cannot do better.
//   minimal-qt-window PICTURE.jpg
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// One widget that paints both, as MainWindow's labels are painted over its picture.
class PictureWithCaption final : public QWidget {
public:
    explicit PictureWithCaption(const QString& picturePath)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(picturePath, "JPG") {
        setFixedSize(400, 286);
        // The launcher names a Windows face first; on Debian both end at this one.
        QFont captionFont;
        captionFont.setFamilies({QStringLiteral("Noto Sans CJK SC")});
        captionFont.setPixelSize(12);
        setFont(captionFont);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
        painter.drawText(QRect(298, 85, 60, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("天气预报"));
    }

private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) return 2;
    PictureWithCaption window(QString::fromLocal8Bit(argv[1]));
    window.move(50, 50);
    window.show();
    return application.exec();
}
