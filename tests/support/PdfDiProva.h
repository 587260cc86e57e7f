#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Reading a printed PDF back with the poppler tools: what pdfinfo says of the
// file, and the text pdftotext finds on a page. A tool that cannot run gives
// no text, so the checks on it fail.

// Whether poppler-utils is installed: the print tests skip where it is not.
inline bool popplerInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The standard output of a tool run on a printed file.
inline QString runPdfTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What pdfinfo reads of a printed file; a size of 0 x 0 when it gives none.
struct PdfInfo
{
    int pages = 0;
    QString title;
    double width = 0;
    double height = 0;
};

inline PdfInfo pdfInfo(const QString &path)
{
    PdfInfo info;
    const QString out = runPdfTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            info.pages = line.mid(6).trimmed().toInt();
        else if (line.startsWith(QLatin1String("Title:")))
            info.title = line.mid(6).trimmed();
        if (const auto m = size.match(line); m.hasMatch()) {
            info.width = m.captured(1).toDouble();
            info.height = m.captured(2).toDouble();
        }
    }
    return info;
}

// The text of a page in reading order.
inline QString pageText(const QString &path, int page)
{
    return runPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), path, QStringLiteral("-")});
}

// The text of a page as laid out: the cells of a printed row on one line.
inline QString pageLayout(const QString &path, int page)
{
    return runPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                       QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
}

// The lines of a page as laid out, from the first one with text.
inline QStringList pageLines(const QString &path, int page)
{
    return pageLayout(path, page).trimmed().split(QLatin1Char('\n'));
}

// The first line of text on a page, as laid out; runs of blanks count as one,
// since the text tools read wide gaps as column breaks.
inline QString firstLine(const QString &path, int page)
{
    return pageLines(path, page).value(0).simplified();
}

// A word of a printed page and its box, in points from the page's top left,
// as pdftotext -bbox reads it.
struct PdfWord
{
    int page = 0;
    QString text;
    double xMin = 0;
    double xMax = 0;
};

struct PdfPage
{
    double width = 0;
    double height = 0;
    QList<PdfWord> words;
};

inline QList<PdfPage> pdfPages(const QString &path)
{
    const QString out = runPdfTool(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"[\\d.-]+\" xMax=\"([\\d.-]+)\" "
                       "yMax=\"[\\d.-]+\">([^<]*)</word>"));
    QList<PdfPage> pages;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (const auto m = page.match(line); m.hasMatch()) {
            pages.append({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (const auto w = word.match(line); w.hasMatch() && !pages.isEmpty()) {
            pages.last().words.append({static_cast<int>(pages.size()), w.captured(3),
                                       w.captured(1).toDouble(), w.captured(2).toDouble()});
        }
    }
    return pages;
}

// The words of a printed file that reach into the right margin or past the
// paper's edge, "page N: word" each; none when every word lies inside the
// printable width. A file that cannot be read gives one entry that says so.
inline QStringList wordsPastTheRightMargin(const QString &path, double marginPoints)
{
    const QList<PdfPage> pages = pdfPages(path);
    if (pages.isEmpty())
        return {QStringLiteral("no page read from %1").arg(path)};
    QStringList past;
    for (const PdfPage &p : pages)
        for (const PdfWord &w : p.words)
            if (w.xMax > p.width - marginPoints + 0.5)
                past << QStringLiteral("page %1: %2 (%3 of %4 pt)")
                            .arg(w.page)
                            .arg(w.text)
                            .arg(w.xMax)
                            .arg(p.width);
    return past;
}
