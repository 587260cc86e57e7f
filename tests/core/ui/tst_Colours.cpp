#include "core/Palette.h"
#include "core/VbColour.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"

#include <QFontInfo>
#include <QTest>

using core::ui::Colours;
using core::vbcolour::Colour;

// Compile-time checks: the engines use these in constant expressions.
static_assert(Colour{0x0080C0FF}.red() == 0xFF);
static_assert(Colour{0x0080C0FF}.green() == 0xC0);
static_assert(Colour{0x0080C0FF}.blue() == 0x80);
static_assert(core::vbcolour::rgb(255, 220, 220) == Colour{0xDCDCFF});
static_assert(core::palette::coloreEvidenza(2) == Colour{0x0000FFFF});

class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void vbValueToQColor_data();
    void vbValueToQColor();
    void rgbFunction_data();
    void rgbFunction();
    void highlightByCount_data();
    void highlightByCount();
    void fonts_data();
    void fonts();
};

void TestColours::vbValueToQColor_data()
{
    QTest::addColumn<uint>("vb");
    QTest::addColumn<QColor>("expected");
    // Blue in the high byte, red in the low one.
    QTest::newRow("red &HFF") << 0x0000FFu << QColor(255, 0, 0);
    QTest::newRow("blue &HFF0000") << 0xFF0000u << QColor(0, 0, 255);
    QTest::newRow("orange &H80FF") << 0x0080FFu << QColor(255, 128, 0);
    QTest::newRow("GialloMedio") << core::palette::GialloMedio.value << QColor(255, 255, 128);
    QTest::newRow("BluChiaro") << core::palette::BluChiaro.value << QColor(192, 192, 255);
    QTest::newRow("CianoChiaro") << core::palette::CianoChiaro.value << QColor(192, 255, 255);
    QTest::newRow("ArancioChiaro") << core::palette::ArancioChiaro.value << QColor(255, 224, 192);
    QTest::newRow("VerdeScuro") << core::palette::VerdeScuro.value << QColor(0, 192, 0);
    QTest::newRow("high byte ignored") << 0x80FF0000u << QColor(0, 0, 255);
}

void TestColours::vbValueToQColor()
{
    QFETCH(uint, vb);
    QFETCH(QColor, expected);
    QCOMPARE(core::ui::Colours::toQColor(Colour{vb}), expected);
    QCOMPARE(core::ui::Colours::fromQColor(expected).value, vb & 0xFFFFFFu);
}

void TestColours::rgbFunction_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<uint>("vb");
    QTest::newRow("ambo legend") << 220 << 220 << 255 << 0xFFDCDCu;
    QTest::newRow("quartina text") << 0 << 100 << 0 << 0x006400u;
    QTest::newRow("in play cells") << 255 << 150 << 150 << 0x9696FFu;
    QTest::newRow("above 255 counts as 255") << 300 << 0 << 0 << 0x0000FFu;
    QTest::newRow("negative counts as 0") << -5 << 10 << 0 << 0x000A00u;
}

void TestColours::rgbFunction()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(uint, vb);
    QCOMPARE(core::vbcolour::rgb(r, g, b).value, vb);
}

void TestColours::highlightByCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("vb");
    QTest::newRow("1") << 1 << 0x80FF80u;
    QTest::newRow("2") << 2 << 0x00FFFFu;
    QTest::newRow("3") << 3 << 0x80C0FFu;
    QTest::newRow("4") << 4 << 0xFFC0C0u;
    QTest::newRow("5") << 5 << 0xFF80FFu;
    QTest::newRow("0 holds 0") << 0 << 0u;
    QTest::newRow("past the table") << 6 << 0u;
}

void TestColours::highlightByCount()
{
    QFETCH(int, count);
    QFETCH(uint, vb);
    QCOMPARE(core::palette::coloreEvidenza(count).value, vb);
}

void TestColours::fonts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("expected");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << 8.25 << false << "DejaVu Sans";
    QTest::newRow("Verdana bold") << "Verdana" << 18.0 << true << "DejaVu Sans";
    QTest::newRow("Courier") << "Courier" << 9.75 << false << "DejaVu Sans Mono";
    QTest::newRow("Courier New") << "Courier New" << 10.0 << true << "DejaVu Sans Mono";
}

void TestColours::fonts()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, expected);
    const QFont font = core::ui::Fonts::font(family, points, bold);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    // The system really has the face: what gets drawn is the one asked for.
    const QFontInfo drawn(font);
    QCOMPARE(drawn.family(), expected);
    QCOMPARE(drawn.fixedPitch(), expected.endsWith(QLatin1String("Mono")));
}

QTEST_MAIN(TestColours)
#include "tst_Colours.moc"
