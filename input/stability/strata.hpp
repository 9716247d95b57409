// The strata of page 地盤反力係数: the group-pile correction factor μ of a pile spacing, the
// embedded length against which a pile group's layer thicknesses are measured, and the working
// copy of the layers of the one pile group the page shows (count, thickness, E0 and DE in
// m_nLayers/m_aLayers; N and both μ are edited in the group's PileLayerEntry directly).
#pragma once

namespace zeko {

struct CDesignRecord;

// μ = 1 - 0.2 (2.5 - s/D) for 0 < s < 2.5 D (D: the column diameter of a kind-7 pile), else 1.0.
double HanryokuGroupFactor(const CDesignRecord* rec, double spacing);

// The embedded length of pile group `group` for the length L on a page of mode `pageMode`
// (-1 stability sheet, 0 section sheet): L cos(angle ②) for raked piles when the page is not a
// section page or stability results exist, else L.
double HanryokuEmbeddedLength(const CDesignRecord* rec, int pageMode, int group, double length);

// Working copy := the layers of group g (count, thickness, E0, DE).
void LoadStrataGroup(CDesignRecord* rec, int g);
// The layers of group g := the working copy.
void StoreStrataGroup(CDesignRecord* rec, int g);

} // namespace zeko
