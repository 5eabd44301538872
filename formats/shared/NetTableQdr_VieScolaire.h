#pragma once
// School-life reference lists: CONTROLEDEMIPENSION, ZONE, MOTIFDESORTIE,
// PROVENANCE, REGIMEELEVE, REGIMESORTIE and STATUTELEVE. None refers to
// another table.
//
// - Packed raw layouts, copied field for field (the short strings byte for
//   byte), except REGIMEELEVE, whose texts are strings and which travels
//   field by field.
// - A zone that comes with a deletion command is neither read nor written:
//   the row stays as it is and the stored record as the serializer cleared it.
// - The older layouts of both products are read only, fillers skipped,
//   ANSI texts converted and cut to the row's capacities. An old zone
//   (nothing read under a deletion) takes the origin its whole label names,
//   case ignored, blanks kept; an old regime's meals and boarding come from
//   its label where the layout has no flag of its own (see
//   TNetRegimeEleveVLQAvant10_0_0 and the timetabling layouts).
// - Built-in rows: the six zones (found by origin, else by label, which
//   then takes the origin even when only searching), the three example
//   regimes of an empty table opened from a file, and the exit regime of
//   empty code, kept as the table's empty article (0 when there is none).
#include <array>

#include "formats/shared/NetTableQdr_Civilite.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "formats/shared/NetTableQdr_OriginesAnciennes.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_Zone.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(ControleDemiPension, MotifDeSortie, Provenance, RegimeEleve, RegimeSortie, StatutEleve, Zone)

// The translations old regimes are compared with; a test may put its own.
class TContexteRegimesAnciens : public TTraductionsAnciennes {
 public:
  static TContexteRegimesAnciens& Courant();
  void Reinitialiser() { Traduction = nullptr; }
};

// The origin an old zone's whole label names, case ignored, blanks kept.
model::shared::TypeOrigineCreationZone OrigineCreationZoneDuLibelle(const String& ALibelle);

namespace vie_scolaire {
QUORVEL_CHAMPS_NET(Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus, NombreRepasAPreparer,
                   NombreRepasAPreparerSup, NombreRepasServis, NombreRepasServisSup, OrigineCreation, Ordre, Libelle,
                   LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet, Code, Description)
using TParRepas = std::array<Cardinal, model::params::kNombreGenresRepasEleve>;

// The meals of an old regime: the set's byte, bit 0 lunch, bit 1 dinner.
model::shared::TypeRepasEleve RepasStockes(const TNetXiQdr&, core::Byte AOctet, TRef<core::IErreur>&);
// Before 10.0.0.0 boarding is the label being exactly the translation of
// "VlqRegimeEleveInterne", whatever the stored flag (never for a key
// without translation).
void InternatDuLibelleTraduit(const TNetXiQdr&, TypeRegimeEleve& X);
using TInternatDuLibelleTraduit = TEnDernier<TPuis<TIgnore, &InternatDuLibelleTraduit>>;
// The timetabling regimes' label, and their meals and boarding from it:
// "INTERNE" (case ignored) lunch, dinner and boarding, "DEMI-PENSIONNAIRE"
// lunch, any other label neither.
void RegimeDuLibelle(const TNetXiQdr&, TypeRegimeEleve& X);
using TRegimeDuLibelle = TPuis<TCopie, &RegimeDuLibelle>;
}  // namespace vie_scolaire

// ---- layouts, each old one after the next ----

struct TypeNetControleDemiPension
    : TDispositionNet<70, vie_scolaire::Ident<Cardinal>, vie_scolaire::Date<core::TDateTime>,
                      vie_scolaire::Heure<core::TDateTime>,
                      vie_scolaire::Verrouille<std::array<core::Byte, model::params::kNombreGenresRepasEleve>>,
                      TGroupe<vie_scolaire::TParRepas, vie_scolaire::NombreInscrits, vie_scolaire::NombreAbsentsPrevus,
                              vie_scolaire::NombreRepasAPreparer, vie_scolaire::NombreRepasAPreparerSup,
                              vie_scolaire::NombreRepasServis, vie_scolaire::NombreRepasServisSup>> {};
struct TypeNetControleDemiPensionVLQAvant11_0_0 : TAvant<TypeNetControleDemiPension, 80, TAligne> {};

// A zone that comes with a deletion command is neither read nor written.
struct TypeNetZone : TDispositionNet<47, vie_scolaire::Ident<Cardinal>,
                                     vie_scolaire::OrigineCreation<model::shared::TypeOrigineCreationZone>,
                                     vie_scolaire::Libelle<TChaineCourteStockee<20>>> {};
// No origin: the label gives it, once cut to the row's capacity.
struct TypeNetZoneVLQAvant12_0_0
    : TAvant<TypeNetZone, 46, TRetire<vie_scolaire::OrigineCreation<>>,
             TRetype<vie_scolaire::Libelle<core::TypeChaineCourte20,
                                           liste_personnel::TLibelleEtSonOrigine<&OrigineCreationZoneDuLibelle>>>> {};
struct TypeNetZoneVLQAvant11_0_0
    : TAvant<TypeNetZoneVLQAvant12_0_0, 28, TRetype<vie_scolaire::Libelle<TypeChaineAnsiAncienne<24>>>> {};
// The single-teacher edition's order is not carried.
struct TypeNetZoneBrisquetVLQAvant11_0_0
    : TAvant<TypeNetZoneVLQAvant11_0_0, 32, TAjouteApres<vie_scolaire::Ident<>, vie_scolaire::Ordre<Cardinal>>> {};

// The reasons for leaving, the provenances and the statuses (the
// timetabling product's code is its CodeGEP).
struct TypeNetMotifDeSortie : liste_sconet::TCourte<2, 114> {};
struct TypeNetMotifDeSortieVLQAvant11_0_0 : TAvant<TypeNetMotifDeSortie, 60, liste_sconet::TAnsi> {};
struct TypeNetMotifSortieZKTAvant1500 : TAvant<TypeNetMotifDeSortie, 60, liste_sconet::TAnsi> {};
struct TypeNetProvenance : liste_sconet::TCourte<1, 112> {};
struct TypeNetProvenanceAvantMarvix : TAvant<TypeNetProvenance, 60, liste_sconet::TAnsi> {};
struct TypeNetStatutEleve : liste_sconet::TCourte<2, 114> {};
struct TypeNetStatutEleveAvantMarvix : TAvant<TypeNetStatutEleve, 60, liste_sconet::TAnsi> {};

struct TypeNetRegimeEleve
    : TDispositionNetParChamps<18, vie_scolaire::Ident<Cardinal>, vie_scolaire::LibelleCourt<String>,
                               vie_scolaire::LibelleLong<String>,
                               vie_scolaire::GenreRegime<model::shared::TypeRepasEleve>,
                               vie_scolaire::Internat<TBooleenStocke>, vie_scolaire::CodeSconet<String>> {};
// The long label only: no short one.
struct TypeNetRegimeEleveVLQAvant12_0_0
    : TAvantBrut<TypeNetRegimeEleve, 114, TRetire<vie_scolaire::LibelleCourt<>>,
                 TRetype<vie_scolaire::LibelleLong<core::TypeChaineCourte50, TCopie>>,
                 TRetype<vie_scolaire::GenreRegime<
                     core::Byte, TLecturePar<vie_scolaire::GenreRegime<>, &vie_scolaire::RepasStockes>>>,
                 TRetype<vie_scolaire::Internat<core::Byte, TCopie>>,
                 TRetype<vie_scolaire::CodeSconet<core::TypeChaineCourte2, TCopie>>> {};
struct TypeNetRegimeEleveVLQAvant11_0_0
    : TAvant<TypeNetRegimeEleveVLQAvant12_0_0, 60, TRetype<vie_scolaire::LibelleLong<TypeChaineAnsiAncienne<51>>>,
             TRetype<vie_scolaire::CodeSconet<TypeChaineAnsiAncienne<3>>>> {};
struct TypeNetRegimeEleveVLQAvant10_0_0
    : TAvant<TypeNetRegimeEleveVLQAvant11_0_0, 44, TRetype<vie_scolaire::LibelleLong<TypeChaineAnsiAncienne<36>>>,
             TAutreRegle<vie_scolaire::Internat<>, vie_scolaire::TInternatDuLibelleTraduit>,
             TRetire<vie_scolaire::CodeSconet<>>, TAligne> {};
struct TypeNetRegimeZKTAvant1600 : TAvant<liste_sconet::TCourte<2, 114>, 114,
                                          TAutreRegle<liste_sconet::LibelleLong<>, vie_scolaire::TRegimeDuLibelle>> {};
struct TypeNetRegimeZKTAvant1500 : TAvant<TypeNetRegimeZKTAvant1600, 60, liste_sconet::TAnsi> {};

struct TypeNetRegimeSortie
    : TDispositionNet<524, vie_scolaire::Ident<Cardinal>, vie_scolaire::Code<core::_TYPE_CHAINE_COURTE<3>>,
                      vie_scolaire::Description<core::_TYPE_CHAINE_COURTE<255>>> {};
struct TypeNetRegimeSortieZKTAvant1500
    : TAvant<TypeNetRegimeSortie, 264, TRetype<vie_scolaire::Code<TypeChaineAnsiAncienne<4>>>,
             TRetype<vie_scolaire::Description<TypeChaineAnsiAncienne<256>>>> {};

QUORVEL_NET_QDR_CLASSES(ControleDemiPension, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(Zone, VLQAvant12_0_0, VLQAvant11_0_0, BrisquetVLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(MotifDeSortie, VLQAvant11_0_0)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetMotifSortieZKTAvant1500, TypeMotifDeSortie, TypeNetMotifSortieZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(Provenance, AvantMarvix)
QUORVEL_NET_QDR_CLASSES(StatutEleve, AvantMarvix)
QUORVEL_NET_QDR_CLASSES(RegimeEleve, VLQAvant12_0_0, VLQAvant11_0_0, VLQAvant10_0_0)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetRegimeZKTAvant1600, TypeRegimeEleve, TypeNetRegimeZKTAvant1600)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetRegimeZKTAvant1500, TypeRegimeEleve, TypeNetRegimeZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(RegimeSortie, ZKTAvant1500)

// ---- built-in rows ----

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxZone, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxRegimeEleve, TGestionnaireArticlesInitiauxMarvix,
                                       Exemples)
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxRegimeSortie, TGestionnaireArticlesInitiauxMarvix,
                                       Vide)

// The zones' rules; the first applies to a single-teacher-edition base only.
const std::vector<TRegleFormatQdr>& ReglesFormatZone(bool ABaseBrisquet);
// Each table registered by its older layouts' rules.
QUORVEL_INSTANCIATEURS(ControleDemiPension, Zone, MotifDeSortie, Provenance, RegimeEleve, RegimeSortie, StatutEleve)

}  // namespace formats::shared
