#pragma once
// LV1, OPTION and ORIENTATION: first foreign languages, option sets and
// guidance destinations, packed records of an ident and labels of 12 units
// (a destination adds its cycle, one byte). Rows that come with a deletion
// command are neither converted nor written. This product's older layouts
// before 11.0.0 hold ANSI labels, cut to the rows' 12 units (a third option
// may hold 13); each is read by its own class.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(LV1, Option, Orientation)

namespace option {
QUORVEL_CHAMPS_NET(Ident, Libelle, Option1, Option2, Option3, Cycle)
}  // namespace option

// ---- layouts, each old one after the next ----

struct TypeNetLV1 : TDispositionNet<30, option::Ident<Cardinal>, option::Libelle<model::shared::TypeChaineCourte12>> {};
struct TypeNetLV1VLQAvant11_0_0 : TAvant<TypeNetLV1, 20, TRetype<option::Libelle<TypeChaineAnsiAncienne<16>>>> {};

struct TypeNetOption : TDispositionNet<82, option::Ident<Cardinal>, option::Option1<model::shared::TypeChaineCourte12>,
                                       option::Option2<model::shared::TypeChaineCourte12>,
                                       option::Option3<model::shared::TypeChaineCourte12>> {};
struct TypeNetOptionVLQAvant11_0_0 : TAvant<TypeNetOption, 44, TRetype<option::Option1<TypeChaineAnsiAncienne<13>>>,
                                            TRetype<option::Option2<TypeChaineAnsiAncienne<13>>>,
                                            TRetype<option::Option3<TypeChaineAnsiAncienne<14>>>> {};

struct TypeNetOrientation
    : TDispositionNet<31, option::Ident<Cardinal>, option::Libelle<model::shared::TypeChaineCourte12>,
                      option::Cycle<model::shared::TypeCycle>> {};
struct TypeNetOrientationVLQAvant11_0_0
    : TAvant<TypeNetOrientation, 20, TRetype<option::Libelle<TypeChaineAnsiAncienne<13>>>, TAligne> {};

// A row that comes with a deletion command is neither converted nor written.
QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(LV1, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(Option, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(Orientation, VLQAvant11_0_0)

QUORVEL_INSTANCIATEURS(LV1, Option, Orientation)

}  // namespace formats::shared
