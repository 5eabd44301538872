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

// ---- a list of 25-character labels, stated once ----
// QUORVEL_LISTE_PERSONNEL(Table) declares, for the rows Type<Table> and the
// table TXi<Table> of model::shared: OrigineCreation<Table>DuLibelle, the
// origin an old label names; the current layout TypeNet<Table> (its origin
// stored as the row's, or as OrigineStockee by _STOCKEE) and the
// timetabling product's two older ones; their classes; Instancier<Table>,
// defined by QUORVEL_INSTANCIER_LISTE_PERSONNEL(Table, stored name) through
// the manager TGestionnaireArticlesInitiaux<Table> and the older layouts'
// rules. QUORVEL_LISTE_PERSONNEL_PAR_TEXTE(Table, (enumerator, key)...):
// that manager, over the built-in rows k<Table>PreExistants, each an origin
// and its label's key (TGestionnaireArticlesInitiauxParTexte).
#define QUORVEL_LISTE_PERSONNEL(Table) \
  QUORVEL_LISTE_PERSONNEL_STOCKEE(Table, decltype(model::shared::Type##Table::OrigineCreation))
#define QUORVEL_LISTE_PERSONNEL_STOCKEE(Table, OrigineStockee)                                                    \
  QUORVEL_TABLES_DU_MODELE(Table)                                                                                 \
  decltype(Type##Table::OrigineCreation) OrigineCreation##Table##DuLibelle(const String& ALibelle);               \
  struct TypeNet##Table : liste_personnel::TCourante<OrigineStockee> {};                                          \
  struct TypeNet##Table##ZKTAvant1600                                                                             \
      : TAvant<TypeNet##Table, 56, liste_personnel::TAvant1600<25, &OrigineCreation##Table##DuLibelle>> {};       \
  struct TypeNet##Table##ZKTAvant1500 : TAvant<TypeNet##Table##ZKTAvant1600, 32, liste_personnel::TAvant1500> {}; \
  QUORVEL_LISTE_PERSONNEL_CLASSES(Table, Type##Table)                                                             \
  objectdb::TNetXi* Instancier##Table(TNetBaseQdr& ANetBase);
#define QUORVEL_INSTANCIER_LISTE_PERSONNEL(Table, NomStocke)                      \
  QUORVEL_INSTANCIER_AVEC(Table, NomStocke, TGestionnaireArticlesInitiaux##Table, \
                          ReglesFormatListePersonnelLues<TNet##Table##ZKTAvant1500, TNet##Table##ZKTAvant1600>())
#define QUORVEL_LISTE_PERSONNEL_PAR_TEXTE(Table, ...)                                                           \
  inline constexpr TArticleInitialParTexte<decltype(Type##Table::OrigineCreation)> k##Table##PreExistants[] = { \
      BOOST_PP_SEQ_FOR_EACH(QUORVEL_ARTICLE_PAR_TEXTE_, decltype(Type##Table::OrigineCreation),                 \
                            BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))};                                            \
  using TGestionnaireArticlesInitiaux##Table =                                                                  \
      TGestionnaireArticlesInitiauxParTexte<TXi##Table, model::contracts::IService##Table, k##Table##PreExistants>;
#define QUORVEL_ARTICLE_PAR_TEXTE_(r, Origine, Ligne) \
  {Origine::BOOST_PP_TUPLE_ELEM(2, 0, Ligne), BOOST_PP_TUPLE_ELEM(2, 1, Ligne)},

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
