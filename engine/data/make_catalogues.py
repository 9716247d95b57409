#!/usr/bin/env python3
# Writes RC.DAT, PHC.DAT and SC.DAT, the ready-made pile catalogues that ship beside the
# program: standard dimensions of Japanese ready-made piles with their section values computed
# from those dimensions. CP932 comment lines, CR LF line ends, rows sorted by diameter.
import math

PI = 3.14159265358979
N_SC = 6.0  # Young's modulus ratio steel/concrete used for the SC converted section


def ring_area(do, di):  # cm2 from mm
    return PI / 4.0 * (do * do - di * di) / 100.0


def ring_inertia(do, di):  # cm4 from mm
    return PI / 64.0 * (do ** 4 - di ** 4) / 1e4


def write(name, lines):
    with open(name, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


# RC piles, JIS A 5372 (遠心力鉄筋コンクリートくい): outer diameter / wall thickness (mm), and
# the main bars of the two classes (designation, count).
RC = [
    (300, 60, {"A": (13, 6), "B": (13, 8)}),
    (350, 65, {"A": (13, 6), "B": (13, 10)}),
    (400, 75, {"A": (13, 8), "B": (16, 8)}),
    (450, 80, {"A": (13, 10), "B": (16, 10)}),
    (500, 90, {"A": (16, 8), "B": (16, 12)}),
    (600, 100, {"A": (16, 10), "B": (19, 12)}),
]
lines = [
    "; ＲＣ杭（遠心力鉄筋コンクリート杭）データ",
    "; 標準寸法は JIS A 5372 による。断面性能は寸法から計算した値（コンクリート全断面）。",
    "; 主筋は標準的な配筋。採用時はメーカーの規格表で確認すること。",
    "; 外径(mm) 厚さ(mm) 種別 主筋径 主筋本数 断面積(cm2) 断面係数(cm3) 断面二次モーメント(cm4) 設計用断面二次モーメント(cm4)",
]
for d, t, classes in RC:
    di = d - 2 * t
    a, i = ring_area(d, di), ring_inertia(d, di)
    z = i / (d / 20.0)
    for cls, (bar, count) in classes.items():
        lines.append(f"{d} {t} {cls} {bar} {count} {a:.1f} {z:.1f} {i:.1f} {i:.1f}")
write("RC.DAT", lines)

# PHC piles, JIS A 5373 (プレストレストコンクリートくい): outer diameter / wall thickness (mm);
# classes A, B, C with the effective prestress 4, 8 and 10 N/mm2 (40, 80, 100 kgf/cm2).
PHC = [(300, 60), (350, 60), (400, 65), (450, 70), (500, 80), (600, 90), (700, 100), (800, 110),
       (900, 120), (1000, 130), (1100, 140), (1200, 150)]
PRESTRESS = {"A": 40, "B": 80, "C": 100}
lines = [
    "; ＰＨＣ杭データ",
    "; 標準寸法は JIS A 5373 による。断面性能は寸法から計算した値。",
    "; 有効プレストレス A種 4, B種 8, C種 10 N/mm2 (kgf/cm2 で記載)",
    "; 外径(mm) 厚さ(mm) 種別 有効プレストレス(kgf/cm2) 内径(mm) 断面積(cm2) 断面二次モーメント(cm4) 断面係数(cm3)",
]
for d, t in PHC:
    di = d - 2 * t
    a, i = ring_area(d, di), ring_inertia(d, di)
    z = i / (d / 20.0)
    for cls, p in PRESTRESS.items():
        lines.append(f"{d} {t} {cls} {p} {di} {a:.1f} {i:.1f} {z:.1f}")
write("PHC.DAT", lines)

# SC piles (外殻鋼管付きコンクリートくい, JIS A 5372 附属書 A II類 and the SC pile standard):
# outer diameter 318.5-1200 mm, steel-pipe thickness 4.5-25 mm; wall thickness t measured from
# the outer surface to the inner face of the concrete.
SC = [
    (318.5, 60, [4.5, 6.0, 7.0, 9.0]),
    (355.6, 60, [4.5, 6.0, 7.0, 9.0]),
    (406.4, 65, [4.5, 6.0, 7.0, 9.0, 12.0]),
    (457.2, 70, [6.0, 7.0, 9.0, 12.0]),
    (508.0, 80, [6.0, 7.0, 9.0, 12.0, 14.0]),
    (600, 90, [6.0, 9.0, 12.0, 14.0, 16.0]),
    (700, 100, [9.0, 12.0, 14.0, 16.0, 19.0]),
    (800, 110, [9.0, 12.0, 14.0, 16.0, 19.0, 22.0]),
    (900, 120, [12.0, 14.0, 16.0, 19.0, 22.0]),
    (1000, 130, [12.0, 14.0, 16.0, 19.0, 22.0, 25.0]),
    (1100, 140, [12.0, 14.0, 16.0, 19.0, 22.0, 25.0]),
    (1200, 150, [12.0, 14.0, 16.0, 19.0, 22.0, 25.0]),
]
lines = [
    "; ＳＣ杭（外殻鋼管付きコンクリート杭）データ",
    "; 外径 318.5～1200mm、鋼管厚 4.5～25mm の標準寸法による。断面性能は寸法から計算した値。",
    "; 断面二次モーメント・断面係数はヤング係数比 n=6 の換算断面（腐食代なし）。",
    "; 外径(mm) 厚さ(mm) 鋼管厚(mm) 内径(mm) 鋼管内径(mm) コンクリート断面積(cm2) 鋼管断面積(cm2) 換算断面積(cm2) 断面二次モーメント(cm4) 断面係数(cm3)",
]
for d, t, pipes in SC:
    di = d - 2 * t
    for ts in pipes:
        dp = d - 2 * ts
        ac, as_ = ring_area(dp, di), ring_area(d, dp)
        i = ring_inertia(dp, di) + N_SC * ring_inertia(d, dp)
        z = i / (d / 20.0)
        ds = f"{d:g}"
        lines.append(f"{ds} {t} {ts:g} {di:g} {dp:g} {ac:.1f} {as_:.1f} {ac + N_SC * as_:.1f} {i:.1f} {z:.1f}")
write("SC.DAT", lines)
