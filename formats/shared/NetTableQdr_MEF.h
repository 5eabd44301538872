#pragma once
// MEF: the national training modules of the base, last of the shared
// tables. The current layout holds strings and travels field by field; the
// level and the imported national MEF are idents (zero allowed). The older
// layouts are read only. This product's (before 12.0.0.0) merge the old
// rows that share a code pair: the first one read stays, every later one
// is dropped silently and its ident translated to the kept row's under
// kTranslateurMEFAvant12, which the readers of other tables storing MEF
// idents go through.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_Niveau.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(MEF)

namespace mef {
QUORVEL_CHAMPS_NET(Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau, NumeroNiveau, IdentMEFGEP,
                   NumeroMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle)
// The level and the imported national MEF, zero allowed.
using TReferences =
    boost::mp11::mp_list<IdentNiveau<Cardinal, TReference<NumeroNiveau<>, model::shared::TXiNiveau, false>>,
                         IdentMEFGEP<Cardinal, TReference<NumeroMEFGEP<>, model::shared::TXiMEFGEP, false>>>;
}  // namespace mef

// Field by field, with their declared sizes.
struct TypeNetMEF : TDispositionNetParChamps<41, mef::Ident<Cardinal>, mef::Matricule<String>, mef::Code<String>,
                                             mef::Code2<String>, mef::Libelle<String>, mef::LibelleLong<String>,
                                             mef::TReferences, mef::EffectifParClasse<Cardinal>,
                                             mef::EffectifMEF<Cardinal>, mef::CreationManuelle<TBooleenStocke>> {};

// ---- older layouts (read only) ----

// The timetabling product's: every field, texts of fixed widths.
struct TypeNetMEFZKTAvant1700 : TAvantBrut<TypeNetMEF, 167, TRetype<mef::Matricule<core::TypeChaineCourte11, TCopie>>,
                                           TRetype<mef::Code<core::TypeChaineCourte6, TCopie>>,
                                           TRetype<mef::Code2<core::TypeChaineCourte5, TCopie>>,
                                           TRetype<mef::Libelle<core::TypeChaineCourte6, TCopie>>,
                                           TRetype<mef::LibelleLong<core::_TYPE_CHAINE_COURTE<40>, TCopie>>,
                                           TRetype<mef::CreationManuelle<core::Byte, TCopie>>> {};
// The long label whole (the row's is a string).
struct TypeNetMEFZKTAvant1500
    : TAvant<TypeNetMEFZKTAvant1700, 100, TRetype<mef::Matricule<TypeChaineAnsiAncienne<12>>>,
             TRetype<mef::Code<TypeChaineAnsiAncienne<7>>>, TRetype<mef::Code2<TypeChaineAnsiAncienne<6>>>,
             TRetype<mef::Libelle<TypeChaineAnsiAncienne<7>>>,
             TRetype<mef::LibelleLong<TypeChaineAnsiAncienne<44>, TCopie>>, TAligne> {};

// The key step of this product's old rows, their fields read: a row whose
// code pair a row read earlier holds is dropped, its ident translated to
// that row's; any other translates to itself.
[[nodiscard]] TRef<core::IErreur> EtapeCleMEF(const TNetXiQdr& ANetXi, const TypeMEF& X);
namespace mef {
// The field, then, once every field is read without error, the key step.
template <class Regle>
struct TPuisEtapeCle {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    Regle::template Lire<C>(ANet, AValeur, X, AErreur);
    if (!AErreur) AErreur = EtapeCleMEF(ANet, X);
  }
};
}  // namespace mef

// This product's: codes, long label and matricule (the last field read, the
// last lacking one before 10.0.1), then the key step.
struct TypeNetMEFVLQAvant12_0_0
    : TAvantBrut<
          TypeNetMEF, 138,
          TRetireNonLu<mef::Matricule<>, mef::Libelle<>, mef::IdentNiveau<>, mef::IdentMEFGEP<>,
                       mef::EffectifParClasse<>, mef::EffectifMEF<>, mef::CreationManuelle<>>,
          TRetype<mef::Code<core::TypeChaineCourte6, TCopie>>, TRetype<mef::Code2<core::TypeChaineCourte6, TCopie>>,
          TRetype<mef::LibelleLong<core::_TYPE_CHAINE_COURTE<40>, TCopie>>,
          TAjouteApres<mef::LibelleLong<>, mef::Matricule<core::TypeChaineCourte11, mef::TPuisEtapeCle<TCopie>>>> {};
// The long label is stored as Libelle; texts whole.
struct TypeNetMEFVLQAvant11_0_0
    : TAvant<TypeNetMEFVLQAvant12_0_0, 72, TRetype<mef::Code<TypeChaineAnsiAncienne<7>>>,
             TRetype<mef::Code2<TypeChaineAnsiAncienne<7>>>,
             TRemplace<mef::LibelleLong<>, mef::Libelle<TypeChaineAnsiAncienne<41>, TCopieVers<mef::LibelleLong<>>>>,
             TRetype<mef::Matricule<TypeChaineAnsiAncienne<13>, mef::TPuisEtapeCle<TCopie>>>> {};
struct TypeNetMEFVLQAvant10_0_1
    : TAvant<TypeNetMEFVLQAvant11_0_0, 60,
             TRetype<mef::Libelle<TypeChaineAnsiAncienne<42>, TCopieVers<mef::LibelleLong<>>>>,
             TRetire<mef::Matricule<>>> {};

QUORVEL_NET_QDR_CLASSES(MEF, ZKTAvant1700, ZKTAvant1500, VLQAvant12_0_0, VLQAvant10_0_1)
// The one before 11.0.0 skips rows that come with command S.
QUORVEL_NET_QDR_CLASSES_ANCIENNES_SANS_SUPPRESSION(MEF, VLQAvant11_0_0)

// The translator of old MEF idents, registered in the base's converter
// dictionary for this product's bases before 12.0.0.
inline constexpr const char16_t* kTranslateurMEFAvant12 = u"MEFVlqAvant12_GestionClePrimaire";

objectdb::TNetXi* InstancierMEF(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
