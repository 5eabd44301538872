#pragma once
// NIVEAU and CLASSEPREV: school levels and the planned classes of the next
// year. Both current layouts hold strings and travel field by field; a
// planned class refers to its level by ident (zero allowed). A level that
// comes with a deletion command is neither converted nor written. The
// older layouts of both products are read only: an old level takes its
// origin from its label (LevelOriginOfOldLabel); the timetabling ones carry
// no informative text. CLASSEPREV exists only in the bases of the
// timetabling product and of this one.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_Niveau.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(ClassePrev, Niveau)

namespace niveau {
QUORVEL_CHAMPS_NET(Ident, Libelle, OrigineCreation, Modifiable, TexteInformatif, PublierTexteInformatif, Nom,
                   IdentNiveau, NumeroNiveau)
}  // namespace niveau

// Field by field, with their declared sizes; the origin in the low byte.
struct TypeNetNiveau
    : TDispositionNetParChamps<17, niveau::Ident<Cardinal>, niveau::Libelle<String>,
                               niveau::OrigineCreation<Cardinal, TOrigineOctetBas>, niveau::TexteInformatif<String>,
                               niveau::PublierTexteInformatif<TBooleenStocke>> {};

// The seven built-in levels: by origin, else by label (the row then takes
// the origin, also in a search-only load), else created unless searching.
inline constexpr TArticleInitialParTexte<model::shared::TypeOrigineCreationNiveau> kNiveauxPreExistants[] = {
    {model::shared::TypeOrigineCreationNiveau::OCN_Pre_6EME, u"WinNiveau/6EME"},
    {model::shared::TypeOrigineCreationNiveau::OCN_Pre_5EME, u"WinNiveau/5EME"},
    {model::shared::TypeOrigineCreationNiveau::OCN_Pre_4EME, u"WinNiveau/4EME"},
    {model::shared::TypeOrigineCreationNiveau::OCN_Pre_3EME, u"WinNiveau/3EME"},
    {model::shared::TypeOrigineCreationNiveau::OCN_Pre_2ND, u"WinNiveau/2NDE"},
    {model::shared::TypeOrigineCreationNiveau::OCN_Pre_1ERE, u"WinNiveau/1ERE"},
    {model::shared::TypeOrigineCreationNiveau::OCN_Pre_TERMINALE, u"WinNiveau/TERMINALE"}};
using TGestionnaireArticlesInitiauxNiveau =
    TGestionnaireArticlesInitiauxParTexte<TXiNiveau, model::contracts::IServiceNiveau, kNiveauxPreExistants>;

// The origin an old level's label names, ignoring case: "6EME", "5EME",
// "4EME", "3EME", "2ND", "1ERE", "TERMINALE" give 1 to 7, any other 0 (an
// old "2NDE" gets its origin from the built-in levels' step).
model::shared::TypeOrigineCreationNiveau OrigineCreationNiveauDuLibelle(const String& ALibelle);

namespace niveau {
// The label, whole, and the origin it names.
struct TLibelleEtSonOrigine {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T& AValeur, Ligne& X, TRef<core::IErreur>&) {
    Convertir(X.Libelle, AValeur);
    X.OrigineCreation = OrigineCreationNiveauDuLibelle(X.Libelle);
  }
};
}  // namespace niveau

// ---- older layouts of levels and planned classes (read only) ----

// This product's two skip rows that come with command S.
struct TypeNetNiveauVLQAvant12_0_0
    : TAvantBrut<TypeNetNiveau, 540, TRetype<niveau::Libelle<core::TypeChaineCourte10, niveau::TLibelleEtSonOrigine>>,
                 TRemplace<niveau::OrigineCreation<>, niveau::Modifiable<core::Byte>>,
                 TRetype<niveau::TexteInformatif<TChaineCourteStockee<255>, TCopie>>,
                 TRetype<niveau::PublierTexteInformatif<core::Byte, TCopie>>> {};
struct TypeNetNiveauVLQAvant11_0_0
    : TAvant<TypeNetNiveauVLQAvant12_0_0, 276, TRetype<niveau::Libelle<TypeChaineAnsiAncienne<11>>>,
             TRetype<niveau::TexteInformatif<TypeChaineAnsiAncienne<256>, TCopie>>, TAligne> {};
// The timetabling ones carry no informative text.
struct TypeNetNiveauZKTAvant1600
    : TAvant<TypeNetNiveauVLQAvant12_0_0, 26,
             TRetire<niveau::Modifiable<>, niveau::TexteInformatif<>, niveau::PublierTexteInformatif<>>> {};
struct TypeNetNiveauZKTAvant1500
    : TAvant<TypeNetNiveauZKTAvant1600, 16,
             TRetype<niveau::Libelle<TypeChaineAnsiAncienne<12>, niveau::TLibelleEtSonOrigine>>> {};

// The level is optional: 0 stays 0, an unknown ident gives 0 and the
// conversion error.
namespace niveau {
using TNiveauFacultatif = IdentNiveau<Cardinal, TReference<NumeroNiveau<>, TXiNiveau, false>>;
}  // namespace niveau
struct TypeNetClassePrev
    : TDispositionNetParChamps<12, niveau::Ident<Cardinal>, niveau::Nom<String>, niveau::TNiveauFacultatif> {};
struct TypeNetClassePrevZKTAvant1600
    : TAvantBrut<TypeNetClassePrev, 42, TRetype<niveau::Nom<core::_TYPE_CHAINE_COURTE<16>, TCopie>>> {};
struct TypeNetClassePrevZKTAvant1500
    : TAvant<TypeNetClassePrevZKTAvant1600, 28, TRetype<niveau::Nom<TypeChaineAnsiAncienne<20>, TCopie>>> {};

QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(Niveau, VLQAvant12_0_0, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES_ANCIENNES(Niveau, ZKTAvant1600, ZKTAvant1500)

QUORVEL_NET_QDR_CLASSES(ClassePrev, ZKTAvant1600, ZKTAvant1500)

// The empty planned class: found by its empty name, else created unless
// searching; the table keeps its number (0 when there is none).
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxMarvix,
                                       Vide)

QUORVEL_INSTANCIATEURS(Niveau, ClassePrev)

}  // namespace formats::shared
