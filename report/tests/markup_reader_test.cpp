// The mark-up reader on the lines the report writers emit: each case reads a piece of mark-up
// and compares a compact description of the model it gives.
#include "report/markup.hpp"

#include "platform/text.hpp"

#include <gtest/gtest.h>

namespace zeko::markup {
namespace {

std::string Describe(const Spans& spans) {
    std::string s;
    for (const Span& sp : spans) {
        std::string t;
        if (sp.kind == Span::Kind::PageNumber)
            t = "<#>";
        else if (sp.kind == Span::Kind::Fraction)
            t = "{" + Describe(sp.over) + "/" + Describe(sp.under) + "}";
        else
            t = sp.text;
        if (sp.script > 0)
            t = "^{" + t + "}";
        if (sp.script < 0)
            t = "_{" + t + "}";
        if (sp.overline)
            t = "~{" + t + "}";
        if (sp.outline)
            t = "#" + std::to_string(sp.outline) + "{" + t + "}";
        s += t;
    }
    return s;
}

const char* AlignWord(Align a) {
    return a == Align::Left ? "L" : a == Align::Right ? "R" : "C";
}

std::string Describe(const Document& doc) {
    std::string out;
    for (const Block& b : doc.blocks) {
        if (!out.empty())
            out += " | ";
        switch (b.kind) {
        case Block::Kind::Line: {
            const char* mode[] = {"flow", "pre", "math"};
            out += std::string("L") + mode[static_cast<int>(b.line.mode)];
            if (b.line.indent)
                out += " i=" + std::to_string(b.line.indent);
            out += " " + Describe(b.line.spans);
            break;
        }
        case Block::Kind::Table: {
            const Table& t = b.table;
            out += "T" + std::to_string(t.rows) + "x" + std::to_string(t.cols) + AlignWord(t.align) + " w=";
            for (int w : t.widths)
                out += std::to_string(w) + ",";
            for (const NoteRow& n : t.titles)
                out += " toh" + std::to_string(n.row) + AlignWord(n.align) + ":" + Describe(n.spans);
            for (const NoteRow& n : t.notes)
                out += " tof" + std::to_string(n.row) + AlignWord(n.align) + ":" + Describe(n.spans);
            for (const Ruling& r : t.rulings)
                out += " tl" + std::to_string(r.style) + "@" + std::to_string(r.srow) + "-" +
                       std::to_string(r.erow) + "/" + std::to_string(r.scol) + "-" + std::to_string(r.ecol);
            for (const Cell& c : t.cells) {
                out += " td" + std::to_string(c.row) + "/" + std::to_string(c.scol) + "-" +
                       std::to_string(c.ecol) + AlignWord(c.align) + ":";
                for (std::size_t i = 0; i < c.lines.size(); ++i)
                    out += (i ? "¦" : "") + Describe(c.lines[i]);
            }
            break;
        }
        case Block::Kind::Image:
            out +=
                "IMG " + b.image.src + " " + AlignWord(b.image.align) + std::to_string(b.image.sizePercent);
            break;
        case Block::Kind::PageBreak:
            out += "RP";
            break;
        case Block::Kind::ProtectBegin:
            out += "P{";
            break;
        case Block::Kind::ProtectEnd:
            out += "}P";
            break;
        case Block::Kind::BaseFont:
            out += "BF" + std::to_string(b.baseFont);
            break;
        case Block::Kind::Footer:
            out += std::string("F") + (b.line.center ? "c" : "") + ":" + Describe(b.line.spans);
            break;
        }
    }
    return out;
}

std::string Read(const std::string& utf8) {
    return Describe(ReadMarkup(ToCp932(utf8)));
}

TEST(MarkupReader, LinesTheWritersEmit) {
    struct Case {
        const char* markup;
        const char* model;
    };
    const Case cases[] = {
        // the preamble of every report
        {"<BASEFONT SIZE=10>\n<FOTTER>\n<CENTER><PAGE></CENTER>\n</FOTTER>\n", "BF10 | Fc:<#>"},
        // a heading inside PRE, followed by an empty line
        {"<PRE>\n<OUTLINE,LEVEL=2>　計算結果一覧表</OUTLINE>\n\n</PRE>\n",
         "Lpre #2{　計算結果一覧表} | Lpre "},
        // names in any case, "</SUb>" included; blanks in PRE kept
        {"<PRE>\n  K<SUB>1</SUb> kN/m<sup>2</sup>\n</PRE>\n", "Lpre   K_{1} kN/m^{2}"},
        // fractions in lower and upper case, a superscript inside a numerator
        {"<math>\n　α = <box>1<over>2</box>(x)\n</math>\n", "Lmath 　α = {1/2}(x)"},
        {"<MATH>\n<BOX>0.5<SUP>2</SUP><OVER>4</BOX>\n</MATH>\n", "Lmath {0.5^{2}/4}"},
        {"<PRE>\n<UPL>N</UPL>値\n</PRE>\n", "Lpre ~{N}値"},
        // text flows across lines up to a BR; BR on an empty line gives one empty line, SIZE=n gives n
        {"常時<BR>\na\nb<BR SIZE=2>\n<BR>\n", "Lflow 常時 | Lflow ab | Lflow  | Lflow "},
        // a line of tags only makes no line, in PRE too; BR SIZE=2 there gives two empty lines
        {"<PRE>\n<BR SIZE=2>\n</PRE>\n<INDENT NO=4>\n", "Lpre  | Lpre "},
        // a protected block left open closes at the end
        {"<PROTECT><PRE>\n\n　　削除する杭\n</PRE>\n", "P{ | Lpre  | Lpre 　　削除する杭 | }P"},
        {"<INDENT NO=4>\n<PRE>\n  x\n</PRE>\n<RP>\n", "Lpre i=4   x | RP"},
        // the matrix: blanks after commas and before numbers
        {"<TABLE ROW=7, COL=3>\n<COLWIDTH=1, SCOL=0, ECOL=0>\n<COLWIDTH=16, SCOL=1, ECOL=2>\n<LOOP>\n"
         "<TL= 0, SROW=0, SCOL=1, EROW=6, ECOL=1>\n<TL=16, SROW=0, SCOL=0, EROW=0, ECOL=0>\n"
         "<TD=PHi, ROW=1, SCOL=1, ECOL=1, ALIGN=CENTER>\n</LOOP>\n</TABLE>\n",
         "T7x3L w=1,16,16, tl0@0-6/1-1 tl16@0-0/0-0 td1/1-1C:PHi"},
        // cell texts: tabs inside lines and after the text, trailing blanks dropped, leading kept
        {"<TABLE ROW=1,COL=3,ALIGN=CENTER>\n\t\t<TD=荷重方向,\t\tROW=0,SCOL=0,ECOL=0,ALIGN=CENTER>\n"
         "<TD=る係数    ,        ROW=0,SCOL=1,ECOL=1,ALIGN=CENTER>\n"
         "<TD= K<SUB>1</SUB>(kN/m),    ROW=0,SCOL=2,ECOL=2,ALIGN=LEFT>\n</TABLE>\n",
         "T1x3C w=8,8,8, td0/0-0C:荷重方向 td0/1-1C:る係数 td0/2-2L: K_{1}(kN/m)"},
        {"<TABLE ROW=2,COL=2>\n<TD=(kN/m<SUP>2</SUP>),ROW=1,SCOL=1,ECOL=1,ALIGN=RIGHT>\n<TD=a=b "
         "c,ROW=0,SCOL=0,ECOL=0>\n</TABLE>\n",
         "T2x2L w=8,8, td1/1-1R:(kN/m^{2}) td0/0-0L:a=b c"},
        // full-width blanks before an attribute name, as in the allowables table of pile groups
        {"<TABLE ROW=3,COL=1>\n<TD=2,　　       ROW=2,SCOL=0,ECOL=0,ALIGN=CENTER>\n</TABLE>\n",
         "T3x1L w=8, td2/0-0C:2"},
        // two-line cells split at the first blank
        {"<TABLE ROW=2,COL=4>\n<TD=Lv2地震時 タイプ,ROW=0,SCOL=0,ECOL=1,ARRANG=2,ALIGN=CENTER>\n"
         "<TD=低減係数　レベル2, ROW=0,SCOL=2,ECOL=3,ARRNG=2,ALIGN=CENTER>\n"
         "<TD=レベル1地震時,ROW=1,SCOL=0,ECOL=1,ARRANG=2,ALIGN=CENTER>\n</TABLE>\n",
         "T2x4L w=8,8,8,8, td0/0-1C:Lv2地震時¦タイプ td0/2-3C:低減係数¦レベル2 td1/0-1C:レベル1地震時"},
        // cells and rulings beyond ROW/COL grow the table
        {"<TABLE "
         "ROW=1,COL=1>\n<TD=x,ROW=3,SCOL=2,ECOL=2,ALIGN=LEFT>\n<TL=9,SROW=0,SCOL=0,EROW=4,ECOL=1>\n</"
         "TABLE>\n",
         "T5x3L w=8,8,8, tl9@0-4/0-1 td3/2-2L:x"},
        // title and note rows
        {"<TABLE ROW=6,COL=2,FOTTER=1>\n<TOF=※群杭考慮で仮想ケーソン計算を行った場合はここに反映されます。, "
         "ROW=0, ALIGN=LEFT>\n"
         "<TOH=表, ROW=0, ALIGN=CENTER>\n</TABLE>\n",
         "T6x2L w=8,8, toh0C:表 tof0L:※群杭考慮で仮想ケーソン計算を行った場合はここに反映されます。"},
        // pictures: quoted paths with blanks, commas with or without blanks after them
        {"<IMG SRC=\"C:\\w d\\KUIHAICHI.EMF\",ALIGN=CENTER,SIZE=40%>\n<IMG SRC=\"/w/A,B.EMF\", ALIGN=CENTER, "
         "SIZE=30%>\n",
         "IMG C:\\w d\\KUIHAICHI.EMF C40 | IMG /w/A,B.EMF C30"},
        // a table left open at the end closes; the tags of a table section are only groupings
        {"<TABLE ROW=1,COL=1>\n<HEADER>\n<TD=a,ROW=0,SCOL=0,ECOL=0,ALIGN=LEFT>\n</HEADER>\n",
         "T1x1L w=8, td0/0-0L:a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.markup), c.model) << c.markup;
}

TEST(MarkupReader, DamagedAndUnusualInput) {
    // CR LF and LF read alike; damaged CP932 shows as U+FFFD; a very long line is read whole.
    const std::string longText(100000, 'x');
    const Document doc = ReadMarkup("<PRE>\r\na\xFF"
                                    "b\r\n" +
                                    longText + "\n<FOO>c<Bar x=1><BR>\n</PRE>");
    EXPECT_EQ(Describe(doc), "Lpre a\uFFFDb | Lpre " + longText + " | Lpre c");
    EXPECT_EQ(doc.unknownTags, (std::vector<std::string>{"FOO", "BAR"}));

    // A "<" that begins no tag is text; absurd declared sizes are bounded.
    EXPECT_EQ(Read("<PRE>\na < b <3 <\n</PRE>"), "Lpre a < b <3 <");
    const Document big =
        ReadMarkup("<TABLE ROW=999999999,COL=999999>\n<TD=x,ROW=99999999,SCOL=0,ECOL=0>\n</TABLE>\n");
    ASSERT_EQ(big.blocks.size(), 1u);
    EXPECT_EQ(big.blocks[0].table.rows, kMaxTableRows);
    EXPECT_EQ(big.blocks[0].table.cols, kMaxTableCols);
    EXPECT_TRUE(big.blocks[0].table.cells.empty());
}

} // namespace
} // namespace zeko::markup
