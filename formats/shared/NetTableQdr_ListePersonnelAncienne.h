#pragma once
// The stored layouts of the label-only staff lists (teachers' functions,
// grades, assignment and service modes, statuses, natures of teaching
// posts): ident, one-byte origin, label. The timetabling product's older
// layouts carry no origin: it is derived from the label once that has been
// cut to the row's capacity. Also what their rules and their managers of
// built-in rows share.
#include <initializer_list>
#include <utility>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"

namespace formats::shared {

// True when the label is the text, case ignored by the platform collation,
// accents significant.
bool LibelleAncienEst(const String& ALibelle, const char16_t* ATexte);

// The origin of the first text the label is, in the order given; the
// user's origin (0) when none.
template <class O>
O OrigineDuLibelleAncien(const String& ALibelle, std::initializer_list<std::pair<const char16_t*, O>> ATextes) {
  for (const auto& t : ATextes)
    if (LibelleAncienEst(ALibelle, t.first)) return t.second;
  return O{};
}

namespace liste_personnel {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Libelle, Statut, Defaut)

// The label into the row, then the row's origin AOrigine(label), once the
// other fields (the lacking origin among them) are read. SansControle: an
// ANSI length above the capacity keeps the stored characters.
template <auto AOrigine, bool SansControle = false>
struct TLibelleEtSonOrigine {
  static constexpr bool kEnDernier = true;
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T& AValeur, Ligne& X, TRef<core::IErreur>&) {
    if constexpr (SansControle)
      X.Libelle = AValeur.TexteSansControle();
    else
      Convertir(X.Libelle, AValeur);
    X.OrigineCreation = AOrigine(X.Libelle.VersChaine());
  }
};

// The current layout of a list of 25-character labels.
template <class Origine>
using TCourante = TDispositionNet<57, Ident<Cardinal>, OrigineCreation<Origine>, Libelle<TChaineCourteStockee<25>>>;
// Before 16.0: no origin, an aligned label of N.
template <int N, auto AOrigine>
using TAvant1600 = TDifferences<TRetire<OrigineCreation<>>,
                                TRetype<Libelle<core::_TYPE_CHAINE_COURTE<N>, TLibelleEtSonOrigine<AOrigine>>>>;
// Before 15.0: an ANSI label of 28 bytes.
using TAvant1500 = TRetype<Libelle<TypeChaineAnsiAncienne<28>>>;
}  // namespace liste_personnel

// The table's classes over its layouts TypeNet<Table>, TypeNet<Table>ZKTAvant1600
// and TypeNet<Table>ZKTAvant1500, its rows Ligne being Type<Table>.
#define QUORVEL_LISTE_PERSONNEL_CLASSES(Table, Ligne) QUORVEL_NET_QDR_CLASSES(Table, ZKTAvant1600, ZKTAvant1500)
// A manager of a staff list's built-in rows that hands each number it finds
// or makes (0 included) to the table's built-in set; a test counts them.
template <class Xi>
class TGestionnaireArticlesMarques : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;

 protected:
  virtual void MarquerPreExistant(Xi& ATable, Cardinal ANumero) { ATable.AjouterPreExistants(ANumero); }
};

// The timetabling product's two older layouts of a staff list, read by
// Avant1500 before 14.0.99.0 and by Avant1600 before 16.0.0.0 (on four
// numbers).
template <class Avant1500, class Avant1600>
const std::vector<TRegleFormatQdr>& ReglesFormatListePersonnelLues() {
  using P = TypeProduitQuorvel;
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<Avant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
      RegleLue<Avant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>)};
  return regles;
}

}  // namespace formats::shared
