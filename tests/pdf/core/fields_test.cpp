// Form fields: the widgets DrawField and EndPage write, the form qpdf reads from them, the scripts
// OnFieldEvent attaches, and the fields pdftoppm draws.

#include "navigation_fixture.h"

namespace pdf_test {
namespace {

class FieldsTest : public NavigationTest {
protected:
    // The object of the first widget the form lists.
    static int FirstField(const std::string& file) {
        const std::string fields = "/Fields [";
        return std::stoi(file.substr(file.find(fields, file.find("/AcroForm")) + fields.size()));
    }
    // The fields as qpdf's form reads them, one line each.
    std::string form() const {
        return QpdfJsonQuery(
            path(),
            "for f in doc['acroform']['fields']:\n"
            "    v, dv = (text(x) if isinstance(x, str) else x for x in (f['value'], f['defaultvalue']))\n"
            "    print(f['fullname'], f['fieldtype'], hex(f['fieldflags']), v, dv, f['choices'],\n"
            "          f['pageposfrom1'])\n");
    }
    // The widget of field n (from 1, in the order they were written) as qpdf reads it.
    std::string widget(int n, const std::string& key) const {
        return QpdfJsonQuery(
            path(), "print(obj(doc['acroform']['fields'][int(args[0]) - 1]['object']).get(args[1]))\n",
            {std::to_string(n), key});
    }
};

TEST_F(FieldsTest, TheFieldTypesAsTheFormReadsThem) {
    finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.SetFont("Helvetica", 12);
        pdf.DrawField("nome", 0, 10, 10, 100, 20, "Mario", "20", "Il nome");
        pdf.DrawField("iscritto", 1, 10, 40, 20, 20, "TRUE");
        pdf.DrawField("socio", 1, 40, 40, 20, 20, "s\xEC");
        pdf.DrawField("lista", 2, 10, 70, 100, 60, "uno|due|tre", "3");
        pdf.BeginPage();
        pdf.DrawField("citt\xE0", 3, 10, 10, 100, 20, "Roma|Milano|Napoli", "2");
        pdf.DrawField("scelta", 4, 10, 40, 20, 20, "true", "", "", 0x8);
        pdf.DrawField("invia", 5, 10, 70, 60, 20, "Invia", "this.submitForm();");
        pdf.DrawField("oltre", 3, 10, 100, 100, 20, "a|b", "9");
        pdf.DrawField("testo", 2, 10, 130, 100, 20, "a|b", "due");
    });
    // A check box "TRUE" in any case is on (/Yes, its value and its default value); a radio button
    // has the radio flags C000 (and 1, read only, from its options); the combo's second item is its
    // value.
    EXPECT_EQ(form(),
              "nome /Tx 0x0 Mario Mario [] 1\n"
              "iscritto /Btn 0x0 /Yes /Yes [] 1\n"
              "socio /Btn 0x0 None None [] 1\n"
              "lista /Ch 0x0 tre tre ['uno', 'due', 'tre'] 1\n"
              "citt\xC3\xA0 /Ch 0x20000 Milano Milano ['Roma', 'Milano', 'Napoli'] 2\n"
              "scelta /Btn 0xc001 /Yes /Yes [] 2\n"
              "invia /Btn 0x10000 None None [] 2\n"
              "oltre /Ch 0x20000 None None ['a', 'b'] 2\n"
              "testo /Ch 0x0 None None ['a', 'b'] 2\n");
    EXPECT_EQ(widget(1, "/MaxLen"), "20\n");
    EXPECT_EQ(widget(1, "/TU"), "u:Il nome\n");
}

TEST_F(FieldsTest, WidgetEntriesFromOptionsAndColours) {
    const std::string file = finished([](Marlpen& pdf) {
        pdf.BeginPage();
        pdf.SetFont("Courier", 10.5);
        pdf.DrawField("a", 0, 10, 10, 100, 20);
        pdf.DrawField("b", 0, 10, 40, 100, 20, "", "", "", 0x1 | 0x800 | 0x8000 | 0x20000 | 0x4000000);
        pdf.DrawField("c", 0, 10, 70, 100, 20, "", "", "", 0x2 | 0x4 | 0x2000 | 0x10 | 0x100);
        pdf.SetColorLine("@0;0;0;100");
        pdf.DrawField("d", 1, 10, 100, 20, 20, "", "", "", 0x400000 | 0x200000);
    });
    // The four widgets, then the page object they name, then the page's content.
    const auto widgetText = [&file](int n) { return ObjectText(file, n); };
    const int first = FirstField(file);
    const std::string widgetA = widgetText(first), b = widgetText(first + 1), c = widgetText(first + 2),
                      d = widgetText(first + 3);
    EXPECT_NE(widgetA.find(" /Rect [ 10 832 110 812] /F 4 "), std::string::npos) << widgetA;
    EXPECT_NE(widgetA.find(std::string(1, CR) + "/BS << /Type /Border /W 1 /S /S>> /FT /Tx /Ff 0 "),
              std::string::npos)
        << widgetA;
    EXPECT_NE(widgetA.find(" /MK << /BC [ 0 0 0 ]  /BG [ 1 1 1 ] >> "), std::string::npos) << widgetA;
    EXPECT_NE(widgetA.find(" 10.5 Tf 0 0 0 rg "), std::string::npos) << widgetA;
    EXPECT_NE(widgetA.find(" /P " + std::to_string(first + 4) + " 0 R >>"), std::string::npos) << widgetA;
    EXPECT_NE(b.find(" /F 6 "), std::string::npos) << b;
    EXPECT_NE(b.find("/BS << /Type /Border /W 2 /S /D /D [ 1 1 ]>>"), std::string::npos) << b;
    EXPECT_NE(b.find(std::string(1, CR) + "/Q 2 "), std::string::npos) << b;
    EXPECT_NE(b.find("/R 90 >>"), std::string::npos) << b;
    EXPECT_EQ(c.find(" /F "), std::string::npos) << c;
    EXPECT_EQ(c.find("/BG"), std::string::npos) << c;
    EXPECT_NE(c.find("/Ff 4198400 "), std::string::npos) << c;  // 1000 + 400000
    EXPECT_NE(c.find(" 0 Tf "), std::string::npos) << c;
    // A CMYK line colour gives neither border nor border colour; the cross wins over the circle.
    EXPECT_EQ(d.find("/BS"), std::string::npos) << d;
    EXPECT_EQ(d.find("/BC"), std::string::npos) << d;
    EXPECT_NE(d.find(" /MK << /CA (5) "), std::string::npos) << d;
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n"));
    EXPECT_NE(file.find("/AcroForm <</NeedAppearances true /Fields [" + std::to_string(first) + " 0 R "),
              std::string::npos);
}

TEST_F(FieldsTest, AFieldWithoutAFontIsAnErrorAndDrawsNothing) {
    Marlpen& pdf = writer();
    pdf.BeginDoc("c:\\x.pdf");
    pdf.BeginPage();
    pdf.DrawField("nome", 0, 10, 10, 100, 20, "Mario");
    EXPECT_EQ(pdf.ErrNumber(), 9);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawField");
    pdf.EndDoc();
    EXPECT_EQ(bytes("c:\\x.pdf").find("/AcroForm"), std::string::npos);
}

TEST_F(FieldsTest, FieldEventsReachANameAndTheNamesBelowIt) {
    const std::string file = finished(
        [](Marlpen& pdf) {
            pdf.BeginPage();
            pdf.SetFont("Helvetica");
            pdf.DrawField("address", 0, 10, 10, 100, 20);
            pdf.DrawField("address.city", 0, 10, 40, 100, 20);
            pdf.DrawField("addresses", 0, 10, 70, 100, 20);
            pdf.OnFieldEvent(8, "address", "event.value = 1;");
            pdf.OnFieldEvent(0, "address.city", "app.alert('city');");
            pdf.OnFieldEvent(4, "addresses", "");  // no script: nothing
            pdf.OnFieldEvent(12, "address", "mai();");
            pdf.SetPDFa(true);  // error 5: Arial, a standard font, is not embedded
            pdf.OnFieldEvent(1, "address", "pdfa();");
        },
        5);
    EXPECT_EQ(QpdfJsonQuery(path(),
                            "for f in doc['acroform']['fields']:\n"
                            "    w = obj(f['object'])\n"
                            "    print(f['fullname'], sorted(w.get('/AA', {}).keys()), '/A' in w)\n"),
              "address ['/C'] False\naddress.city ['/C'] True\naddresses [] False\n");
    // Both calculated fields are in the calculation order.
    const std::string acroform = file.substr(file.find("/AcroForm"));
    const int first = FirstField(acroform);
    EXPECT_NE(acroform.find("/CO [" + std::to_string(first) + " 0 R " + std::to_string(first + 1) + " 0 R ]"),
              std::string::npos)
        << acroform;
    const ProgramResult js = RunProgram({"pdfinfo", "-js", path()});
    EXPECT_NE(js.output.find("app.alert('city');"), std::string::npos) << js.output;
    EXPECT_NE(js.output.find("event.value = 1;"), std::string::npos) << js.output;
    EXPECT_EQ(file.find("pdfa();"), std::string::npos);
}

TEST_F(FieldsTest, TheViewerDrawsTheFields) {
    // A text field without border or background: only its value shows.
    for (const char* value : {"", "WWWWWWWW"}) {
        SCOPED_TRACE(value);
        finished([value](Marlpen& pdf) {
            pdf.BeginPage();
            pdf.SetFont("Helvetica", 24);
            pdf.DrawField("nome", 0, 100, 100, 300, 40, value, "", "", 0x4 | 0x4000);
        });
        // The field's box: 100 points from the left, 100 to 140 from the top.
        EXPECT_EQ(Darkest(path(), 1, 100, 100, 300, 40) < 128, value[0] != 0);
    }
}

// A check box or radio button that is on shows its mark in every reader, one that is off shows
// none: its value and appearance state name one of the two appearances it carries, on (/Yes) and
// /Off, which draw its background and border and, when on, the mark. poppler draws the field
// itself (the form asks readers to), Ghostscript draws its appearances.
TEST_F(FieldsTest, CheckBoxesAndRadioButtonsShowTheirState) {
    struct Case {
        const char* name;
        std::int32_t type;
        const char* value;
        std::int32_t options;
        float size;
        bool protect = false;
    };
    const Case cases[] = {
        {"check box on", 1, "True", 0, 24},
        {"check box off", 1, "", 0, 24},
        {"cross on, automatic size", 1, "TRUE", 0x400000 | 0x2000, 12},
        {"star on", 1, "true", 0x1000000, 24},
        {"square off, border 3", 1, "no", 0x2000000 | 0x10000, 24},
        {"radio button on", 4, "true", 0, 24},
        {"radio button off", 4, "false", 0, 24},
        {"check box off, without border and background", 1, "", 0x4 | 0x4000, 24},
        {"check box on, without border and background", 1, "true", 0x4 | 0x4000, 24},
        {"check box on, protected", 1, "true", 0, 24, true},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "c:\\campi" + std::to_string(++k) + ".pdf";
        Marlpen& pdf = writer();
        pdf.BeginDoc(name);
        if (c.protect) pdf.SetProtection(4, "padrone", "");
        pdf.BeginPage();
        pdf.SetFont("Helvetica", c.size);
        pdf.DrawField("scelta", c.type, 100, 100, 40, 40, c.value, "", "", c.options);
        pdf.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        const bool on = std::string(c.value) == "True" || std::string(c.value) == "TRUE" ||
                        std::string(c.value) == "true";
        // The value, the appearance state and the appearances, as qpdf reads them.
        EXPECT_EQ(QpdfJsonQuery(file,
                                "w = obj(doc['acroform']['fields'][0]['object'])\n"
                                "print(w.get('/V'), w.get('/AS'), sorted(w['/AP']['/N'].keys()))\n"),
                  std::string(on ? "/Yes /Yes" : "None /Off") + " ['/Off', '/Yes']\n");
        for (const Reader reader : {Reader::poppler, Reader::ghostscript}) {
            SCOPED_TRACE(ReaderName(reader));
            // Inside the border: the mark, or the white background alone.
            const int inside = Darkest(file, 1, 106, 106, 28, 28, reader);
            if (on)
                EXPECT_LT(inside, 100);
            else
                EXPECT_GT(inside, 200);
            if (!(c.options & 0x4000)) {
                EXPECT_LT(Darkest(file, 1, 100, 110, 1, 20, reader), 100);  // the left border
            } else {
                EXPECT_GT(Darkest(file, 1, 100, 110, 1, 20, reader), 250);
            }
            EXPECT_GT(Darkest(file, 1, 60, 60, 30, 30, reader), 250);  // nothing outside
        }
    }
}

// A push button shows its background, border and caption in every reader: it carries its own
// appearance, which the readers that draw no field of their own (Ghostscript, which would say
// the field has none) paint.
TEST_F(FieldsTest, PushButtonsShowTheirCaption) {
    struct Case {
        const char* name;
        float size;
        std::int32_t options;
        bool protect = false;
    };
    const Case cases[] = {
        {"caption at 14 points", 14, 0},
        {"automatic size, border 2", 14, 0x2000 | 0x8000},
        {"without border and background", 14, 0x4 | 0x4000},
        {"protected", 14, 0, true},
    };
    const std::vector<Reader> readers = Readers();
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "c:\\bottone" + std::to_string(++k) + ".pdf";
        Marlpen& pdf = writer();
        pdf.BeginDoc(name);
        if (c.protect) pdf.SetProtection(4, "padrone", "");
        pdf.BeginPage();
        pdf.SetFont("Helvetica", c.size, 1);
        pdf.SetColorFill("#C0C0C0");
        pdf.DrawField("Btn", 5, 100, 100, 120, 40, "INVIA", "this.submitForm();", "", c.options);
        pdf.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        EXPECT_EQ(QpdfJsonQuery(file,
                                "w = obj(doc['acroform']['fields'][0]['object'])\n"
                                "print(w['/FT'], '/N' in w['/AP'])\n"),
                  "/Btn True\n");
        for (const Reader reader : readers) {
            SCOPED_TRACE(ReaderName(reader));
            // The caption, in the middle of the box; the background beside it, inside the border.
            EXPECT_LT(Darkest(file, 1, 130, 108, 60, 24, reader), 100);
            const int beside = Darkest(file, 1, 104, 104, 8, 32, reader);
            if (c.options & 0x4) {
                EXPECT_GT(beside, 250);
            } else {
                EXPECT_NEAR(beside, 192, 8);
            }
            if (c.options & 0x4000) {
                EXPECT_GT(Darkest(file, 1, 100, 110, 1, 20, reader), 250);
            } else {
                EXPECT_LT(Darkest(file, 1, 100, 110, 1, 20, reader), 100);  // the left border
            }
            EXPECT_GT(Darkest(file, 1, 60, 60, 30, 30, reader), 250);  // nothing outside
        }
    }
}

// Text fields, lists and combo boxes carry their own appearance: every reader draws the value
// inside the field's box, where its alignment puts it, and nothing outside it.
TEST_F(FieldsTest, TextListAndComboFieldsShowTheirValueInsideTheirBox) {
    struct Case {
        const char* name;
        std::int32_t type;
        const char* value;
        const char* param;
        std::int32_t options;
        int inkLeft, inkWidth;      // where the value stands, x in points
        int blankLeft, blankWidth;  // where the box is empty
    };
    // The box: 100, 100, 120 x 30 points, its border one point inside it.
    const Case cases[] = {
        {"text on the right", 0, "1234,56", "", 0x800, 170, 48, 103, 60},
        {"text on the left", 0, "1234,56", "", 0, 102, 48, 160, 57},
        {"text centred", 0, "1234,56", "", 0x1000, 135, 50, 103, 25},
        {"password", 0, "segreto", "", 0x20, 102, 48, 160, 57},
        {"combo box", 3, "Uno|Duecento", "2", 0, 102, 60, 180, 37},
        {"list", 2, "Uno|Due|Tre", "0", 0, 102, 20, 160, 57},  // no choice: no highlight
    };
    const std::vector<Reader> readers = Readers();
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "c:\\campo" + std::to_string(++k) + ".pdf";
        Marlpen& pdf = writer();
        pdf.BeginDoc(name);
        pdf.BeginPage();
        pdf.SetFont("Helvetica", 12);
        pdf.DrawField("Campo", c.type, 100, 100, 120, 30, c.value, c.param, "", c.options);
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        pdf.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        EXPECT_EQ(
            QpdfJsonQuery(file, "w = obj(doc['acroform']['fields'][0]['object'])\nprint('/N' in w['/AP'])\n"),
            "True\n");
        for (const Reader reader : readers) {
            SCOPED_TRACE(ReaderName(reader));
            EXPECT_LT(Darkest(file, 1, c.inkLeft, 104, c.inkWidth, 22, reader), 100);
            EXPECT_GT(Darkest(file, 1, c.blankLeft, 104, c.blankWidth, 22, reader), 240);
            // Nothing beside the box, on either side.
            EXPECT_EQ(Darkest(file, 1, 222, 90, 200, 50, reader), 255);
            EXPECT_EQ(Darkest(file, 1, 0, 90, 98, 50, reader), 255);
        }
    }
}

// A field's own appearance is laid out as poppler lays out the field it draws itself (the form
// asks it to): the automatic size, the turn of /MK /R, multiline text wrapped, a list's items and
// its choice. So Ghostscript and mupdf, which paint the appearance, show the value where poppler
// does and as large: the ink of every reader, measured at 288 dots per inch, is within half a
// point of poppler's, inside the field's box.
TEST_F(FieldsTest, EveryReaderDrawsTheValueWherePopplerDoes) {
    struct Case {
        const char* name;
        std::int32_t type;
        std::int32_t options;
        const char* value;
        float width, height;
        const char* param = "";
    };
    constexpr std::int32_t automatic = 0x2000, border3 = 0x10000, multiline = 0x10;
    constexpr std::int32_t turn90 = 0x4000000, turn180 = 0x8000000, turn270 = 0x10000000;
    const Case cases[] = {
        {"text at 12 points", 0, 0, "Mario Rossi", 200, 30},
        {"text, automatic size", 0, automatic, "Mario Rossi", 200, 30},
        {"text, automatic size, as wide as the box allows", 0, automatic | border3,
         "Mario Rossi di Roma e Lazio", 100, 30},
        {"text, automatic size, on the right", 0, automatic | border3 | 0x800, "Mario", 200, 30},
        {"text centred, border 3", 0, border3 | 0x1000, "Mario", 200, 30},
        {"multiline", 0, multiline | border3, "Mario\nRossi", 200, 60},
        {"multiline, automatic size", 0, multiline | border3 | automatic, "Mario\nRossi", 200, 60},
        {"multiline, wrapped", 0, multiline, "Mario Rossi Mario Rossi Mario Rossi Mario", 100, 60},
        {"multiline, wrapped, automatic size", 0, multiline | automatic,
         "Mario Rossi Mario Rossi Mario Rossi Mario Rossi Mario Rossi Mario Rossi", 100, 40},
        {"combo box, automatic size", 3, automatic, "Uno|Duecento", 200, 30, "2"},
        {"list, border 3", 2, border3, "Uno|Due|Tre", 200, 60},
        {"list, the second chosen", 2, 0, "Uno|Due|Tre", 200, 60, "2"},
        {"list, automatic size", 2, automatic, "MMMM|M", 40, 100},
        {"push button, automatic size", 5, automatic, "INVIA", 120, 40},
        {"push button turned by 90", 5, turn90, "INVIA", 40, 120},
        {"check box, automatic size", 1, automatic, "true", 40, 40},
        {"check box, automatic size, border 3", 1, automatic | border3, "true", 80, 20},
        {"radio button turned by 270, automatic size", 4, automatic | turn270, "true", 40, 60},
        {"text turned by 90", 0, turn90, "Mario", 30, 120},
        {"text turned by 180", 0, turn180, "Mario", 120, 30},
        {"text turned by 270, border 3", 0, turn270 | border3, "Mario", 30, 120},
        {"text turned by 90, automatic size", 0, turn90 | automatic, "Mario", 30, 120},
        {"multiline turned by 90, automatic size", 0, turn90 | multiline | automatic, "Mario\nRossi", 60,
         120},
    };
    const std::vector<Reader> readers = Readers();
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "c:\\aspetto" + std::to_string(++k) + ".pdf";
        Marlpen& pdf = writer();
        pdf.BeginDoc(name);
        pdf.BeginPage();
        pdf.SetFont("Helvetica", 12);
        // No background: the chosen item's highlight and the value are the only ink inside.
        pdf.DrawField("Campo", c.type, 100, 100, c.width, c.height, c.value, c.param, "", c.options | 0x4);
        pdf.EndDoc();
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        // Inside the border, in pixels of a quarter point.
        const int border = (c.options & border3) ? 3 : 1;
        const int left = 4 * (100 + border) + 2, top = 4 * (100 + border) + 2;
        const int width = static_cast<int>(4 * c.width) - 8 * border - 4;
        const int height = static_cast<int>(4 * c.height) - 8 * border - 4;
        Ink poppler;
        for (const Reader reader : readers) {
            SCOPED_TRACE(ReaderName(reader));
            const GreyPicture page = PaintGrey(file, 1, reader, 288);
            const Ink ink = InkBox(page, left, top, width, height);
            ASSERT_TRUE(ink.any());
            // Nothing outside the box.
            EXPECT_FALSE(InkBox(page, 0, 0, page.width, 4 * 100 - 4).any());
            EXPECT_FALSE(InkBox(page, 0, 4 * 100, 4 * 100 - 4, page.height).any());
            if (reader == Reader::poppler) {
                poppler = ink;
                continue;
            }
            EXPECT_NEAR(ink.left, poppler.left, 2);
            EXPECT_NEAR(ink.top, poppler.top, 2);
            EXPECT_NEAR(ink.right, poppler.right, 2);
            EXPECT_NEAR(ink.bottom, poppler.bottom, 2);
        }
    }
}

}  // namespace
}  // namespace pdf_test
