// The pages 標題, 杭条件, 基本データ(１) and 基本データ(２) inside the bearing sheet, driven as
// the engineer drives them: the unit system left as stored, link codes, the one-way change to
// different lengths, the row layout and refused row counts, the liquefaction reset, the methods
// per pile kind, the group factor μ, the safety-factor defaults, the E0 reset and the default
// bearing-capacity method.
#include "input/bearing/tests/siji_fixture.hpp"

namespace zeko::siji_testing {
namespace {

// Tab indices in the default single-length sheet; index 2 is 杭配置.
constexpr int kTitlePage = 0, kJokenPage = 1, kKihon1Page = 3, kKihon2Page = 4;

// ---- 標題

TEST_F(SijiSheetTest, AGravitationalDesignStaysGravitationalAndItsLabelsSayTf) {
    // Unit flag 0 with factor 1.0 is the gravitational system. The consolidation check is switched
    // on so that the pc label is filled on 基本データ(１).
    W().m_nUnitSI = 0;
    W().m_dUnitFactor = 1.0;
    W().m_nConsolidationCheck = 1;
    auto sheet = MakeSheet(kTitlePage);
    int siChecked = -1, gravChecked = -1;
    std::string stressLabel;
    ui.services.Then([&] {
        // Control 1187 is expected unchecked and 1186 checked, and the stored unit fields must
        // keep their values after OK.
        siChecked = ui.driver.Item(1187).GetCheck();
        gravChecked = ui.driver.Item(1186).GetCheck();
        ui.driver.SelectPage(kKihon1Page);
        stressLabel = ui.driver.Item(1130).GetWindowText();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+W().m_nUnitSI, 0);
    EXPECT_EQ(+W().m_dUnitFactor, 1.0);
    EXPECT_EQ(siChecked, 0);
    EXPECT_EQ(gravChecked, 1);
    EXPECT_EQ(stressLabel, "粘性土層の圧密降伏応力 pc (tf/m2)：");
}

// Link code 10 sets structure 0 with pier 1, and code 2 sets structure 0 with pier 0. Any other
// code keeps the stored values. When linked, the structure choice 1018 is disabled, and the length
// choice 1021 is disabled only for the pier.
TEST_F(SijiSheetTest, AParentProgramNamesTheStructure) {
    const struct {
        const char* why;
        int16_t linkCode;
        int structure;
        int16_t pier;
        int linked;
        int wantStructure, wantPier;
        bool structureEnabled, lengthEnabled;
    } rows[] = {
        {"code 10: a pier of a bridge substructure", 10, 1, 0, 0, 0, 1, true, true},
        {"code 2: an abutment", 2, 1, 1, 0, 0, 0, true, true},
        {"another code keeps the wall", 0, 1, 1, 0, 1, 1, true, true},
        {"linked pier: structure and length fixed", 10, 0, 0, 1, 0, 1, false, false},
        {"linked abutment: the length may still change", 2, 0, 1, 1, 0, 0, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        W().m_nLinkCode = row.linkCode;
        W().m_nStructure = row.structure;
        W().m_nPier = row.pier;
        W().m_bLinked = row.linked;
        auto sheet = MakeSheet(kTitlePage);
        int pierChecked = -1;
        bool structureEnabled = false, lengthEnabled = false;
        ui.services.Then([&] {
            // Control 1023 is the pier check, expected to match the stored pier flag.
            pierChecked = ui.driver.Item(1023).GetCheck();
            structureEnabled = ui.driver.Item(1018).IsWindowEnabled();
            lengthEnabled = ui.driver.Item(1021).IsWindowEnabled();
            ui.driver.Click(IDOK);
        });
        sheet->DoModal();
        EXPECT_EQ(+W().m_nStructure, row.wantStructure);
        EXPECT_EQ(+W().m_nPier, row.wantPier);
        EXPECT_EQ(pierChecked, row.wantPier);
        EXPECT_EQ(structureEnabled, row.structureEnabled);
        EXPECT_EQ(lengthEnabled, row.lengthEnabled);
    }
}

TEST_F(SijiSheetTest, DifferentLengthsAnsweredNoKeepTheSheetAsItWas) {
    auto sheet = MakeSheet(kTitlePage);
    std::vector<std::string> before, after;
    int singleChecked = -1;
    ui.services.Then([&] {
        before = Captions(*sheet);
        // The answer is queued before the click because the question box appears during the click
        // on 1021.
        ui.services.AnswerNext(IDNO);
        ui.driver.Click(1021);
        after = Captions(*sheet);
        singleChecked = ui.driver.Item(1020).GetCheck();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(after, before);
    // After the No answer, the single-length choice 1020 stays checked.
    EXPECT_EQ(singleChecked, 1);
    EXPECT_EQ(+W().m_nLengthMode, 0);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.Messages()[0].text,
              "異長杭から単一長杭への変更は行えません。\r\n杭の計算方法を変更しますか？");
    EXPECT_EQ(ui.services.Messages()[0].caption, "確認");
}

// Runs once with 5 strata and once with 1. The Yes answer switches to different lengths, turns
// each reduction (a) value of 2 into 1 and keeps the other group values of 3. It drops 負の周面摩擦力(２)
// and Ｎ値データ from the pages and disables both length choices.
TEST_F(SijiSheetTest, DifferentLengthsAnsweredYesDropReductionAAndChangeTheStrataPage) {
    for (const int strata : {5, 1}) {
        SCOPED_TRACE(strata);
        W().m_nLengthMode = 0;
        W().m_nNegFriction = 2;
        W().m_nNegFrictionType = 2;
        for (int g = 0; g < 30; ++g)
            W().m_aGroupNegFrictionType[g] = static_cast<int16_t>(g == 4 ? 2 : 3);
        W().m_nStrataCount = static_cast<int16_t>(strata);
        W().m_nBearingBoundary = 7;
        auto sheet = MakeSheet(kTitlePage);
        std::vector<std::string> pages;
        bool lengthEnabled = true;
        ui.services.Then([&] {
            ui.services.AnswerNext(IDYES);
            ui.driver.Click(1021);
            pages = Captions(*sheet);
            lengthEnabled = ui.driver.Item(1020).IsWindowEnabled() || ui.driver.Item(1021).IsWindowEnabled();
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(+W().m_nLengthMode, 1);
        EXPECT_EQ(+W().m_nNegFrictionType, 1);
        EXPECT_EQ(+W().m_aGroupNegFrictionType[4], 1);
        EXPECT_EQ(+W().m_aGroupNegFrictionType[5], 3) << "other reductions stay";
        EXPECT_EQ(pages,
                  (std::vector<std::string>{"標題", "杭条件", "杭配置", "基本データ(１)", "基本データ(２)",
                                            "杭の定数", "地層データ", "負の周面摩擦力(１)"}));
        EXPECT_GE(sheet->GetPageIndex(&sheet->m_pageChiso1), 0);
        EXPECT_FALSE(lengthEnabled);
        // The stored boundary of 7 becomes 3 with 5 strata and stays 7 with 1 stratum.
        EXPECT_EQ(+W().m_nBearingBoundary, strata == 5 ? 3 : 7);
    }
}

// The title edit is emptied and then left by clicking 1019. The stored title stays A1橋台, so an
// empty title is not stored, while the wall choice clears both head options and disables the pier
// controls 1022 and 1023.
TEST_F(SijiSheetTest, ARetainingWallClearsTheFootingOptionsAndAClearedTitleStays) {
    CopyToField(W().m_szTitle, ToCp932("A1橋台"));
    W().m_nHeadForceOpt = 1;
    W().m_nHeadMomentOpt = 1;
    auto sheet = MakeSheet(kTitlePage);
    bool pierEnabled = true;
    ui.services.Then([&] {
        ui.driver.SetText(1203, "");
        ui.driver.Click(1019); // 擁壁構造; the title edit is left on the way
        pierEnabled = ui.driver.Item(1022).IsWindowEnabled() || ui.driver.Item(1023).IsWindowEnabled();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ToUtf8(FieldText(W().m_szTitle)), "A1橋台");
    EXPECT_EQ(+W().m_nStructure, 1);
    EXPECT_EQ(+W().m_nHeadForceOpt, 0);
    EXPECT_EQ(+W().m_nHeadMomentOpt, 0);
    EXPECT_FALSE(pierEnabled);
}

// ---- 杭条件

TEST_F(SijiSheetTest, FourRowsAtTwoAndAHalfMetresAreLaidOutSymmetrically) {
    for (int i = 0; i < 30; ++i) {
        W().m_aPileHeadsAxis[i].dPos = 99.0;
        W().m_aPileHeadsAxis[i].dAngle = 7.0;
        W().m_aRakeAngleAxis[i] = 8.0;
    }
    W().m_dMuSpacingAxis = 1.0;
    W().m_dNegFrictionL2 = 1.0;
    auto sheet = MakeSheet(kJokenPage);
    ui.services.Then([&] {
        ui.driver.SetText(1301, "4");
        ui.driver.SetText(1131, "2.5");
        ui.driver.Tab();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    const double expected[] = {3.75, 1.25, -1.25, -3.75};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(+W().m_aPileHeadsAxis[i].dPos, expected[i]) << i;
        EXPECT_EQ(+W().m_aPileHeadsAxis[i].dAngle, 0.0) << i;
        EXPECT_EQ(+W().m_aRakeAngleAxis[i], 0.0) << i;
    }
    for (int i = 4; i < 30; ++i) {
        EXPECT_EQ(+W().m_aPileHeadsAxis[i].dPos, 99.0) << i;
        EXPECT_EQ(+W().m_aRakeAngleAxis[i], 8.0) << i;
    }
    // The spacing is also the group-factor spacing and the spacing of reduction (b).
    EXPECT_EQ(+W().m_dMuSpacingAxis, 2.5);
    EXPECT_EQ(+W().m_dNegFrictionL2, 2.5);
}

// 31 and -1 lie outside 0 to 30, and 99999999999 is refused too. Each refusal beeps once more and
// puts the earlier 3 back in the edit. The final "abc" stores 0 rows.
TEST_F(SijiSheetTest, ARowCountOutsideNoughtToThirtyBeepsAndShowsThePreviousOne) {
    W().m_nGroupRowsAxis = 3;
    auto sheet = MakeSheet(kJokenPage);
    std::vector<std::string> shown;
    std::vector<int> beeps;
    ui.services.Then([&] {
        for (const char* typed : {"31", "-1", "99999999999"}) {
            ui.driver.SetText(1301, typed);
            ui.driver.Tab();
            shown.push_back(ui.driver.Item(1301).GetWindowText());
            beeps.push_back(ui.services.Beeps());
        }
        ui.driver.SetText(1301, "abc"); // no number: no rows
        ui.driver.Tab();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "3", "3"}));
    EXPECT_EQ(beeps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(+W().m_nGroupRowsAxis, 0);
}

// Choosing しない (1309) sets every DE factor and seismic factor to 1.0, but only up to the strata
// count of 3 and the kh layer count of 2, and disables the case controls 1125 and 1310. After the
// final しない click, m_nLiqEmbedded holds 1.
TEST_F(SijiSheetTest, NoLiquefactionResetsEveryReductionFactorAndDisablesTheCalculationCases) {
    W().m_nLiqEmbedded = 0;
    W().m_nStrataCount = 3;
    W().m_nKhLayerCount = 2;
    for (int i = 0; i < 30; ++i) {
        W().m_aStrataDE1[i] = 0.5;
        W().m_aStrataDE2a[i] = 0.5;
        W().m_aStrataDE2b[i] = 0.5;
        W().m_aKhLayers[i].dDE = 0.5;
        W().m_aPileLayers[0].dSeismicFactor[i] = 0.5;
    }
    auto sheet = MakeSheet(kJokenPage);
    bool casesEnabled = true;
    double afterAgain = 0.0;
    ui.services.Then([&] {
        ui.driver.Click(1309); // しない
        casesEnabled = ui.driver.Item(1125).IsWindowEnabled() || ui.driver.Item(1310).IsWindowEnabled();
        // A value set by hand, so the test can see whether choosing する (1124) writes any factor.
        W().m_aStrataDE1[0] = 0.25;
        ui.driver.Click(1124); // する again: no factor changes
        afterAgain = W().m_aStrataDE1[0];
        ui.driver.Click(1309);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_FALSE(casesEnabled);
    EXPECT_EQ(afterAgain, 0.25);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(+W().m_aStrataDE1[i], 1.0);
        EXPECT_EQ(+W().m_aStrataDE2a[i], 1.0);
        EXPECT_EQ(+W().m_aStrataDE2b[i], 1.0);
    }
    EXPECT_EQ(+W().m_aStrataDE1[3], 0.5) << "beyond the strata count";
    EXPECT_EQ(+W().m_aKhLayers[1].dDE, 1.0);
    EXPECT_EQ(+W().m_aKhLayers[2].dDE, 0.5);
    EXPECT_EQ(+W().m_aPileLayers[0].dSeismicFactor[1], 1.0);
    EXPECT_EQ(+W().m_nLiqEmbedded, 1);
}

// ---- 基本データ(１)

TEST_F(SijiSheetTest, APileKindChangeKeepsOrClearsTheMethodByWhatTheKindAllows) {
    // The kind is the radio id minus 1326; for example 1332 − 1326 = 6 and 1327 − 1326 = 1. Each
    // row checks whether the stored method survives the new kind.
    const struct {
        const char* why;
        int16_t kind, method;
        int radio; // the new kind's radio
        int16_t wantMethod;
    } rows[] = {
        {"PHC to SC keeps pre-boring", 3, 5, 1332, 5},
        {"PHC to steel pipe drops pre-boring", 3, 5, 1327, 0},
        {"steel pipe to RC keeps inner excavation", 1, 4, 1328, 4},
        {"cast-in-place to soil cement drops its method", 4, 3, 1333, 0},
        {"no method stays none", 2, 0, 1330, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        W().m_nPileKind = row.kind;
        W().m_nMethod = row.method;
        W().m_dDiameter = 0.6;
        auto sheet = MakeSheet(kKihon1Page);
        ui.services.Then([&] {
            ui.driver.Click(row.radio);
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(+W().m_nMethod, row.wantMethod);
        EXPECT_EQ(+W().m_nPileKind, row.radio - 1326);
        // The new kind's modulus reaches every pile-kind No.
        EXPECT_EQ(+W().m_aGroupYoungModulus[0], +W().m_dYoungModulus);
    }
}

// Diameter 1.0 m and three strata. μ is written only to the first m_nStrataCount entries and
// reaches 1.0 from a spacing of 2.5 D on.
TEST_F(SijiSheetTest, TheGroupFactorMuFollowsTheSpacingInDiameters) {
    W().m_nPileKind = 1;
    W().m_dDiameter = 1.0;
    W().m_nStrataCount = 3;
    W().m_nGroupEffect = 1;
    const struct {
        const char* typed;
        double stored, mu;
    } rows[] = {
        {"2.0", 2.0, 0.9}, // 1 − 0.2 (2.5 − 2.0)
        {"2.5", 2.5, 1.0}, // from 2.5 D on
        {"3", 3.0, 1.0},
        {"", 0.0, 1.0}, // emptied: 0 is stored
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        for (int i = 0; i < 30; ++i)
            W().m_aStrataMuAxis[i] = 0.5;
        auto sheet = MakeSheet(kKihon1Page);
        ui.services.Then([&] {
            ui.driver.SetText(1123, "1.7"); // a change first, so that each row is a new value
            ui.driver.Tab();
            ui.driver.SetText(1123, row.typed);
            ui.driver.Tab();
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // An emptied edit stores 0 and gives μ 1.0.
        EXPECT_EQ(+W().m_dMuSpacingAxis, row.stored);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(+W().m_aStrataMuAxis[i], row.mu, 1e-12) << i;
        EXPECT_EQ(+W().m_aStrataMuAxis[3], 0.5) << "beyond the strata count";
    }
}

// Three bearing-form radios are clicked in turn. 1102 gives push factors 4 and 3, while 1103 and
// 1101 give 3 and 2; the pull factors are 6 and 3 every time. The embedment edit 1118 is enabled
// and filled only for 1101.
TEST_F(SijiSheetTest, TheBearingFormSetsTheSafetyFactorsAndTheRequiredEmbedment) {
    const struct {
        int radio;
        double push, pushSeismic;
        bool embedEnabled;
    } rows[] = {{1102, 4.0, 3.0, false}, {1103, 3.0, 2.0, false}, {1101, 3.0, 2.0, true}};
    W().m_dRequiredEmbedment = 2.0;
    auto sheet = MakeSheet(kKihon1Page);
    std::vector<double> seen;
    std::vector<bool> embed;
    ui.services.Then([&] {
        for (const auto& row : rows) {
            ui.driver.Click(row.radio);
            seen.insert(seen.end(), {W().m_dSafetyPushNormal, W().m_dSafetyPushSeismic,
                                     W().m_dSafetyPullNormal, W().m_dSafetyPullSeismic});
            embed.push_back(ui.driver.Item(1118).IsWindowEnabled() &&
                            !ui.driver.Item(1118).GetWindowText().empty());
        }
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // Four factors are recorded per click, in the order push normal, push seismic, pull normal,
    // pull seismic.
    EXPECT_EQ(seen, (std::vector<double>{4, 3, 6, 3, 3, 2, 6, 3, 3, 2, 6, 3}));
    EXPECT_EQ(embed, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(+W().m_dRequiredEmbedment, 2.0) << "hiding it keeps the value";
}

// With D = 1 m, a length of 9.99 m enables control 1138 and 10 m does not. Factor mode 1 disables
// it even at 5 m.
TEST_F(SijiSheetTest, TheShortPileChoiceIsOfferedOnlyWhenTheCheckAsksForIt) {
    const struct {
        const char* why;
        double length;
        int16_t factorMode;
        bool enabled;
    } rows[] = {
        {"9.99 m with D = 1 m and a calculated", 9.99, 0, true},
        {"10 m", 10.0, 0, false},
        {"a entered", 5.0, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        W().m_nPileKind = 1;
        W().m_dDiameter = 1.0;
        W().m_dBearingPileLength = row.length;
        W().m_nKvFactorMode = row.factorMode;
        auto sheet = MakeSheet(kKihon1Page);
        bool enabled = false;
        ui.services.Then([&] {
            enabled = ui.driver.Item(1138).IsWindowEnabled();
            ui.driver.Click(IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_EQ(enabled, row.enabled);
    }
}

// ---- 基本データ(２)

TEST_F(SijiSheetTest, AnotherE0MethodClearsEveryStratumE0AndTheSameOneNone) {
    W().m_nPileKind = 1;
    W().m_nE0Method = 1;
    for (int i = 0; i < 30; ++i)
        W().m_aStrata[i].dE0 = 2800.0;
    auto sheet = MakeSheet(kKihon2Page);
    double afterSame = 0.0;
    ui.services.Then([&] {
        ui.driver.Click(1052); // the stored method
        afterSame = W().m_aStrata[29].dE0;
        ui.driver.Click(1128); // Ｎ値より推定
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(afterSame, 2800.0);
    EXPECT_EQ(+W().m_nE0Method, 4);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(+W().m_aStrata[i].dE0, 0.0) << i;
}

// Steel pipe with bearing type 1, method 5 and tip treatment 1. Choosing 1051 gives bearing method
// 2 and enables the tip group 1142 and control 1138. Choosing 1143 then gives method 1 and
// disables 1138; the stored method ends at 4 and the tip treatment at 2.
TEST_F(SijiSheetTest, InnerExcavationOfASteelPipeSetsTheBearingMethodByItsTipTreatment) {
    W().m_nPileKind = 1;
    W().m_nBearingType = 1;
    W().m_nMethod = 5;
    W().m_nTipTreatment = 1;
    W().m_nBearingMethod = 0;
    auto sheet = MakeSheet(kKihon2Page);
    int methodAfterPick = -1, methodAfterMilk = -1;
    bool tipGroup = false, embedAfterPick = false, embedAfterMilk = true;
    ui.services.Then([&] {
        ui.driver.Click(1051); // 中掘り杭工法
        methodAfterPick = W().m_nBearingMethod;
        tipGroup = ui.driver.Item(1142).IsWindowEnabled();
        embedAfterPick = ui.driver.Item(1138).IsWindowEnabled();
        ui.driver.Click(1143); // セメントミルク噴出攪拌方式
        methodAfterMilk = W().m_nBearingMethod;
        embedAfterMilk = ui.driver.Item(1138).IsWindowEnabled();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(tipGroup);
    EXPECT_EQ(methodAfterPick, 2);
    EXPECT_TRUE(embedAfterPick);
    EXPECT_EQ(methodAfterMilk, 1);
    EXPECT_FALSE(embedAfterMilk);
    EXPECT_EQ(+W().m_nMethod, 4);
    EXPECT_EQ(+W().m_nTipTreatment, 2);
}

// Kind 3 with bearing type 2. The not-entered and 0.05 factors are replaced by 4 and 3, the
// pull-seismic default is 3, and 500 is kept. A γ of 0 shows as an empty edit, and the refused 100
// is neither shown nor stored.
TEST_F(SijiSheetTest, SafetyFactorsTakeTheDefaultsOfTheBearingFormAndGammaIsOnlyShown) {
    W().m_nPileKind = 3;
    W().m_nBearingType = 2;
    W().m_dSafetyPushNormal = kNotEntered;
    W().m_dSafetyPushSeismic = 0.05; // cannot be right: replaced
    W().m_dSafetyPullNormal = 500.0; // stays
    W().m_dSafetyPullSeismic = kNotEntered;
    W().m_dSafetyGamma = 0.0;
    auto sheet = MakeSheet(kKihon2Page);
    std::string gammaShown = "?", gammaAfterTyping;
    ui.services.Then([&] {
        gammaShown = ui.driver.Item(1133).GetWindowText();
        ui.driver.SetText(1133, "100"); // out of range: the stored value stays
        ui.driver.Tab();
        gammaAfterTyping = ui.driver.Item(1133).GetWindowText();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+W().m_dSafetyPushNormal, 4.0);
    EXPECT_EQ(+W().m_dSafetyPushSeismic, 3.0);
    EXPECT_EQ(+W().m_dSafetyPullNormal, 500.0);
    EXPECT_EQ(+W().m_dSafetyPullSeismic, 3.0);
    EXPECT_EQ(gammaShown, "");
    EXPECT_EQ(gammaAfterTyping.find("100"), std::string::npos) << "the refused entry is not shown";
    EXPECT_EQ(+W().m_dSafetyGamma, 0.0) << "showing a value never changes it";
}

// With no pile kind, only 1050 of the seven method controls is enabled, and the safety (1129) and
// E0 (1052) controls are disabled. The status bar asks for basic data one, and at least one beep
// sounds.
TEST_F(SijiSheetTest, WithoutAPileKindTheMethodPageAsksForBasicDataOne) {
    W().m_nPileKind = 0;
    W().m_nMethod = 0;
    auto sheet = MakeSheet(kKihon2Page);
    std::vector<int> enabledMethods;
    bool safety = true, e0 = true;
    ui.services.Then([&] {
        for (int id : {1050, 1060, 1062, 1051, 1061, 1063, 1064})
            if (ui.driver.Item(id).IsWindowEnabled())
                enabledMethods.push_back(id);
        safety = ui.driver.Item(1129).IsWindowEnabled();
        e0 = ui.driver.Item(1052).IsWindowEnabled();
        ui.driver.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_EQ(enabledMethods, std::vector<int>{1050});
    EXPECT_FALSE(safety);
    EXPECT_FALSE(e0);
    ASSERT_FALSE(ui.services.StatusTexts().empty());
    EXPECT_EQ(ui.services.StatusTexts().back(), "基本データ(1)を入力して下さい");
    EXPECT_GE(ui.services.Beeps(), 1);
}

} // namespace
} // namespace zeko::siji_testing
