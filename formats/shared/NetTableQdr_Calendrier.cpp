#include "formats/shared/NetTableQdr_Calendrier.h"

#include <cstring>

#include "formats/shared/NetBaseQdr.h"
#include "model/params/ParametresQdr_Annee.h"
#include "platform/Collation.h"

namespace formats::shared {

using P = TypeProduitQuorvel;
namespace mc = model::contracts;

namespace {

using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using OR = TypeOrigineCreationRAPCC;
using model::params::TypePays;
using model::shared::TypeModeleCalendrier;

bool MemeTexteSansCasse(const String& A, core::StringView B) {
  return platform::EnMajuscules(A) == platform::EnMajuscules(B);
}

// "1" to "52" exactly (no sign, no leading zero).
String EnDecimal(Integer AValeur) {
  const std::string t = std::to_string(AValeur);
  return String(t.begin(), t.end());
}

// The year's number of weeks, 0 without a year's set.
Cardinal NombreSemainesAnnee(const TBaseXi& ABaseXi) {
  for (Integer i = 0; i < ABaseXi.NombreParametresBase(); ++i)
    if (const auto* a = dynamic_cast<const model::params::TParametresAnnee*>(ABaseXi.GetParametresBaseParIndice(i)))
      return a->NombreSemaines();
  return 0;
}

}  // namespace

// ---- origins of old rows ----

TypeOrigineCreationAlternance OrigineCreationAlternanceDuCode(const String& ACode, Cardinal ANumerateur,
                                                              TypePays APays) {
  const bool p1 = APays == 1, p4 = APays == 4, p6 = APays == 6;
  const struct {
    OA origine;
    const char16_t* code;
  } codes[] = {{OA::OCA_Vide, u""},
               {OA::OCA_Pre_H, p1 ? u"S" : u"H"},
               {OA::OCA_Pre_Q, u"Q"},
               {OA::OCA_Pre_Q1, p4 ? u"A" : u"Q1"},
               {OA::OCA_Pre_Q2, p4 ? u"B" : u"Q2"},
               {OA::OCA_PreSiTrim_T1, u"T1"},
               {OA::OCA_PreSiTrim_T2, u"T2"},
               {OA::OCA_PreSiTrim_T3, u"T3"},
               {OA::OCA_PreSiTrim_T12, u"T12"},
               {OA::OCA_PreSiTrim_T13, u"T13"},
               {OA::OCA_PreSiTrim_T23, u"T23"},
               {OA::OCA_PreSiSem_S1, p1 ? u"QD1" : p6 ? u"W1" : u"S1"},
               {OA::OCA_PreSiSem_S2, p1 ? u"QD2" : p6 ? u"W2" : u"S2"}};
  for (const auto& c : codes)
    if (MemeTexteSansCasse(ACode, c.code)) return c.origine;
  for (Integer i = 1; i <= 52; ++i) {
    const String n = EnDecimal(i);
    if ((ACode == u"F" + n && ANumerateur == 0) || (ACode == n && ANumerateur == 1)) return OA::OCA_Expl_Hebdo;
  }
  return OA::OCA_Utilisateur;
}

TypeOrigineCreationPeriodeCalendrier OrigineCreationPeriodeDuLibelleRacine(const String& ALibelleRacine,
                                                                           TypePays APays) {
  if (MemeTexteSansCasse(ALibelleRacine, u"  Année Complète")) return OP::OCPC_Pre_AnneeComplete;
  const char16_t* trimestre = APays == 4 ? u"Trimester " : APays == 6 ? u"Term " : u"Trimestre ";
  for (const char16_t* rang : {u"1", u"2", u"3"})
    if (MemeTexteSansCasse(ALibelleRacine, String(trimestre) + rang)) return OP::OCPC_Expl_Trimestriel;
  const char16_t* semestre = APays == 1 ? u"Quadrimestre " : APays == 6 ? u"Semester " : u"Semestre ";
  for (const char16_t* rang : {u"1", u"2"})
    if (MemeTexteSansCasse(ALibelleRacine, String(semestre) + rang)) return OP::OCPC_Expl_Semestriel;
  if (MemeTexteSansCasse(ALibelleRacine, u"F")) return OP::OCPC_Expl_Hebdo;
  for (Integer i = 1; i <= 52; ++i)
    if (ALibelleRacine == EnDecimal(i)) return OP::OCPC_Expl_Hebdo;
  return OP::OCPC_Utilisateur;
}

namespace {
// From the rows the link names (tables already read); 0 numbers allowed.
TypeOrigineCreationRAPCC OrigineDesArticlesLies(const TBaseXi& ABase,
                                                const TypeRelationAlternancePeriodeCalendrierCalendrier& ALien) {
  const auto* alternances = ABase.GetTable<model::shared::TXiAlternance>();
  const auto* periodes = ABase.GetTable<model::shared::TXiPeriodeCalendrier>();
  const auto* calendriers = ABase.GetTable<model::shared::TXiCalendrier>();
  const TypeAlternance* a = alternances ? alternances->Lire(ALien.NumeroAlternance) : nullptr;
  const TypePeriodeCalendrier* p = periodes ? periodes->Lire(ALien.NumeroPeriodeCalendrier) : nullptr;
  if (!a || !p) return OR::OCRAPCC_Utilisateur;
  const bool sansCalendrier = ALien.NumeroCalendrier == 0;
  if (a->OrigineCreation == OA::OCA_Vide && p->OrigineCreation == OP::OCPC_Pre_AnneeComplete)
    return sansCalendrier ? OR::OCRAPCC_Vide : OR::OCRAPCC_Pre_AltVidePeAnnuelle;
  const TypeCalendrier* c = calendriers && !sansCalendrier ? calendriers->Lire(ALien.NumeroCalendrier) : nullptr;
  if (a->OrigineCreation == OA::OCA_Vide && c) {
    const TypeModeleCalendrier m = c->ModeleCalendrier;
    if (m == TypeModeleCalendrier::Trimestriel && p->OrigineCreation == OP::OCPC_Expl_Trimestriel)
      return OR::OCRAPCC_Expl_Trimestrielles;
    if (m == TypeModeleCalendrier::Semestriel && p->OrigineCreation == OP::OCPC_Expl_Semestriel)
      return OR::OCRAPCC_Expl_Semestrielles;
    if (m == TypeModeleCalendrier::Hebdomadaire && p->OrigineCreation == OP::OCPC_Expl_Hebdo)
      return OR::OCRAPCC_Expl_Hebdo;
    return OR::OCRAPCC_Pre_AltVidePeriode;
  }
  const bool annuelle = a->OrigineCreation >= OA::OCA_Pre_H && a->OrigineCreation <= OA::OCA_Pre_Q2;
  return annuelle && p->OrigineCreation == OP::OCPC_Pre_AnneeComplete ? OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle
                                                                       : OR::OCRAPCC_Utilisateur;
}
}  // namespace

namespace calendrier {

core::TypeDomaine DomaineElargi(const TNetXiQdr&, const TSemainesAnciennes& ASemaines, TRef<core::IErreur>&) {
  core::TypeDomaine d;
  std::memcpy(d.FSemaines, ASemaines.data(), ASemaines.size());
  return d;
}

TypeModeleCalendrier ModeleAvant1500(const TNetXiQdr&, Byte AModele, TRef<core::IErreur>&) {
  return static_cast<TypeModeleCalendrier>(AModele < 2 ? AModele : static_cast<Byte>(AModele + 1));
}

void OrigineAlternanceAncienne(const TNetXiQdr&, TypeAlternance& X) {
  X.OrigineCreation = OrigineCreationAlternanceDuCode(X.Code, X.Numerateur, model::params::PaysDeLInstallation());
}

void OriginePeriodeAncienne(const TNetXiQdr&, TypePeriodeCalendrier& X) {
  X.OrigineCreation = OrigineCreationPeriodeDuLibelleRacine(X.LibelleRacine, model::params::PaysDeLInstallation());
}

void OrigineLienAncien(const TNetXiQdr& ANet, TypeRelationAlternancePeriodeCalendrierCalendrier& X) {
  X.OrigineCreation = OrigineDesArticlesLies(*ANet.BaseXi(), X);
}

}  // namespace calendrier

// ---- built-in rows ----

std::vector<TypeAlternance> AlternancesStandard(Cardinal ANombreSemaines) {
  using model::shared::TypeFrequencePlace;
  const Cardinal h = (ANombreSemaines + 1) / 2;
  const core::TypeDomaine annee = core::TypeDomaine::Plein();
  return {{0, OA::OCA_Vide, u"", 0, {TypeFrequencePlace::H}, core::TypeDomaine::Vide()},
          {0, OA::OCA_Pre_H, u"H", ANombreSemaines, {TypeFrequencePlace::H}, annee},
          {0, OA::OCA_Pre_Q, u"Q", h, {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}, annee},
          {0, OA::OCA_Pre_Q1, u"Q1", h, {TypeFrequencePlace::QZ1}, annee},
          {0, OA::OCA_Pre_Q2, u"Q2", h, {TypeFrequencePlace::QZ2}, annee}};
}

// A service's error is the service's business: the row is then missing.
void TGestionnaireArticlesInitiauxAlternance::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<model::shared::TXiAlternance>();
  if (!table) return;
  TRef<mc::IServiceAlternance> service;
  if (!AChercherSeulement) service = Service<mc::IServiceAlternance>();
  for (const TypeAlternance& a : AlternancesStandard(NombreSemainesAnnee(*FBaseXi))) {
    Cardinal numero = table->NumeroParOrigineCreation(a.OrigineCreation);
    if (numero == 0)
      numero = CreerParService(service, [&](mc::IServiceAlternance& s, Cardinal& n) {
        s.Creer(static_cast<mc::TypeOrigineCreationAlternance>(a.OrigineCreation), a.Code.VersChaine(), a.Numerateur,
                a.ChoixFrequence, a.DomaineAlternance, n);
      });
    table->_AffecterAlternanceStd(a.OrigineCreation, numero);
  }
}

void TGestionnaireArticlesInitiauxPeriodeCalendrier::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<model::shared::TXiPeriodeCalendrier>();
  if (!table) return;
  Cardinal numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(OP::OCPC_Pre_AnneeComplete);
  if (numero == 0 && !AChercherSeulement)
    numero =
        CreerParService(Service<mc::IServicePeriodeCalendrier>(), [](mc::IServicePeriodeCalendrier& s, Cardinal& n) {
          s.Creer(static_cast<mc::TypeOrigineCreationPeriodeCalendrier>(OP::OCPC_Pre_AnneeComplete),
                  u"  Année Complète", core::TypeDomaine::Plein(), 0, n);
        });
  table->_Affecter_NumeroAnneeComplete(numero);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::GererArticleVide(
    bool AChercherSeulement) {
  auto* table = Table<model::shared::TXiRelationAlternancePeriodeCalendrierCalendrier>();
  auto* alternances = Table<model::shared::TXiAlternance>();
  auto* periodes = Table<model::shared::TXiPeriodeCalendrier>();
  if (!table || !alternances || !periodes) return;
  Cardinal numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(OR::OCRAPCC_Vide);
  if (numero == 0 && !AChercherSeulement)
    numero = CreerParService(Service<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(),
                             [&](mc::IServiceRelationAlternancePeriodeCalendrierCalendrier& s, Cardinal& n) {
                               s.Creer(static_cast<mc::TypeOrigineCreationRAPCC>(OR::OCRAPCC_Vide),
                                       alternances->NumeroArticleVide(), periodes->NumeroAnneeComplete(), 0, n);
                             });
  table->SetNumeroArticleVide(numero);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::GererArticlesPreExistants(
    bool AChercherSeulement) {
  if (AChercherSeulement) return;
  CreerParService(
      Service<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(),
      [](mc::IServiceRelationAlternancePeriodeCalendrierCalendrier& s, Cardinal&) { s.CreerAnnuellesCalendrier(0); });
}

// ---- selection and instanciators ----

// Each table's layout selection and instanciator: its stored name, its
// initial-row manager (void: none), then its old layouts, the oldest first.
QUORVEL_TABLE_SELON(AHE, u"AHE", void, RegleLue<TNetAHEZKTAvant1302>(P::Tzq_ZKT, &VersionAvantSurDe<4, 13, 0, 2>),
                    RegleLue<TNetAHEZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>))
QUORVEL_TABLE_SELON(Alternance, u"ALTERNANCE", TGestionnaireArticlesInitiauxAlternance,
                    RegleLue<TNetAlternanceZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>),
                    RegleLue<TNetAlternanceZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15, 0, 99>))
QUORVEL_TABLE_SELON(Calendrier, u"CALENDRIER", void,
                    RegleLue<TNetCalendrierZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>))
QUORVEL_TABLE_SELON(PeriodeCalendrier, u"PERIODECALENDRIER", TGestionnaireArticlesInitiauxPeriodeCalendrier,
                    RegleLue<TNetPeriodeCalendrierZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>),
                    RegleLue<TNetPeriodeCalendrierZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>))
QUORVEL_TABLE_SELON(RelationAlternancePeriodeCalendrierCalendrier, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
                    TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier,
                    RegleLue<TNetRelationAlternancePeriodeCalendrierZKTAvant1600>(P::Tzq_ZKT,
                                                                                  &VersionAvantSurDe<4, 16>))

}  // namespace formats::shared
