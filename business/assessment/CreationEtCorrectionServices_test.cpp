// What follows a service's creation (the part services of a group service,
// the sub-services of a co-taught one) and the corrections after a load, over
// the walks' school (6A and 6B, group G1 with students of both), through a
// service double that notes what it is asked and writes it to the tables.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/EssaiServices_test.h"
#include "model/contracts/ServicesNuls.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"

namespace business::assessment::creation_correction_services_test {
namespace {

namespace mc = model::contracts;
using model::assessment::TypeGenreService;
using model::assessment::TypeService;
using model::assessment::TypeSousMatiere;
using R = core::TRef<core::IResultat>;

const TypeService& Ligne(const mc::TypeService& AService) { return reinterpret_cast<const TypeService&>(AService); }

struct TSousServiceDemande {
  Cardinal Service, SousMatiere, Coefficient;
  bool DeplacerDevoirs, SurNouveau;
  Cardinal Professeur;
  bool operator==(const TSousServiceDemande& A) const {
    return std::tie(Service, SousMatiere, Coefficient, DeplacerDevoirs, SurNouveau, Professeur) ==
           std::tie(A.Service, A.SousMatiere, A.Coefficient, A.DeplacerDevoirs, A.SurNouveau, A.Professeur);
  }
};

// The service and sub-subject operations these rules use: each noted, then
// written to the tables (a row the unique index refuses is an error), unless
// refused.
class TServicesEssai : public core::TObjetInterfacable,
                       public mc::TServiceServiceNul,
                       public mc::TServiceSousMatiereNul {
 public:
  TServicesEssai(model::assessment::TXiService& AServices, model::assessment::TXiSousMatiere& ASousMatieres)
      : core::TObjetInterfacable(true), FServices(AServices), FSousMatieres(ASousMatieres) {}

  R Creer(const mc::TypeService& AService, const core::TCardinalDynArray&, Cardinal& ACree) override {
    TypeService s = Ligne(AService);
    Creations.push_back(s);
    s.Ident = FServices.GetIdentValide();
    return Ecrire([&] { ACree = FServices.CreerCS(s); });
  }
  R CreerSousService(Cardinal AService, Cardinal ASousMatiere, Cardinal ACoefficient, bool ADeplacer, bool ANouveau,
                     Cardinal AProfesseur, Cardinal& ACree) override {
    SousServices.push_back({AService, ASousMatiere, ACoefficient, ADeplacer, ANouveau, AProfesseur});
    if (RefuserSousService.count(SousServices.size())) return essai::Repondre(essai::TypeReponse::Erreur);
    TypeService s = FServices.Get(AService);
    s.GenreService = TypeGenreService::GS_SousMatiere;
    s.NumeroMatiere = ASousMatiere;
    s.NumeroProfesseur = AProfesseur;
    s.IdentServicePere = FServices.NumeroEnIdent(AService);
    s.Ident = FServices.GetIdentValide();
    return Ecrire([&] { ACree = FServices.CreerCS(s); });
  }
  R Modifier(Cardinal ANumero, const mc::TypeService& AService) override {
    Modifies.emplace_back(ANumero, Ligne(AService));
    if (RefuserModifier) return essai::Repondre(essai::TypeReponse::Erreur);
    return Ecrire([&] { FServices.ModifierArticle(ANumero, Ligne(AService)); });
  }
  R ModifierVolumeHoraire(Cardinal ANumero, Cardinal AValeur) override {
    Volumes.emplace_back(ANumero, AValeur);
    return {};
  }
  R Supprimer(Cardinal ANumero) override {
    Supprimes.push_back(ANumero);
    return Ecrire([&] { FServices.DetruireCS(ANumero); });
  }
  R Creer(Cardinal AMere, const core::String& ALibelle, Cardinal& ACree) override {
    SousMatieresDemandees.push_back(ALibelle);
    TypeSousMatiere s;
    s.NumeroMatiereMere = AMere;
    s.Libelle = ALibelle;
    return Ecrire([&] { ACree = model::shared::essai::Creer(FSousMatieres, s); });
  }

  std::vector<TypeService> Creations;
  std::vector<TSousServiceDemande> SousServices;
  std::set<size_t> RefuserSousService;  // 1-based call ranks
  std::vector<std::pair<Cardinal, TypeService>> Modifies;
  bool RefuserModifier = false;
  std::vector<std::pair<Cardinal, Cardinal>> Volumes;
  std::vector<Cardinal> Supprimes;
  std::vector<core::String> SousMatieresDemandees;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceService>(this, AIID, AObjet) || Offrir<mc::IServiceSousMatiere>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  static R Ecrire(const std::function<void()>& AEcrire) {
    try {
      AEcrire();
    } catch (const std::exception&) {
      return essai::Repondre(essai::TypeReponse::Erreur);
    }
    return {};
  }
  model::assessment::TXiService& FServices;
  model::assessment::TXiSousMatiere& FSousMatieres;
};

// Notes the moves of assignments (IServiceDevoir) or of their links
// (IServiceRelationDevoirService) as (row, service) pairs.
template <class I, class Nul>
class TDeplacements : public core::TObjetInterfacable, public Nul {
 public:
  TDeplacements() : core::TObjetInterfacable(true) {}
  R ModifierNumeroService(Cardinal ANumero, Cardinal AService) override {
    Appels.emplace_back(ANumero, AService);
    return {};
  }
  std::vector<std::pair<Cardinal, Cardinal>> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return this->template Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
using TDeplacementsDevoirs = TDeplacements<mc::IServiceDevoir, mc::TServiceDevoirNul>;
using TDeplacementsLiens = TDeplacements<mc::IServiceRelationDevoirService, mc::TServiceRelationDevoirServiceNul>;

class CreationEtCorrection : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    Double = core::CreerRef<TServicesEssai>(*base.Services, *base.SousMatieres);
    for (const core::TGUID& iid : {mc::IServiceService::IID, mc::IServiceSousMatiere::IID}) {
      auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(iid);
      proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<mc::IServiceService*>(Double.Get())));
      Liste.SetProxy(iid, proxy);
    }
    Enregistrer<mc::IServiceDevoir>(Devoirs.Get());
    Enregistrer<mc::IServiceRelationDevoirService>(Liens.Get());
    ModifierBaseVlq().Proxies = &Liste;
    base.Annee.SetPremiereEtDerniereDate(essai::kDebut, essai::kFin, true);
    physique = Matiere(u"Physique", 0);
  }
  void TearDown() override {
    ModifierBaseVlq().Proxies = nullptr;
    ModifierBaseVlq().NetBase = nullptr;
    essai::FixtureParcours::TearDown();
  }
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                   Cardinal APere = 0, bool ACoEnseignement = false) {
    return model::assessment::essai::CreerService(*base.Services, AGenre, AMatiere, AClasse, AGroupe, prof, APere,
                                                  ACoEnseignement);
  }
  Cardinal SousMatiereDe(Cardinal AMere, const char16_t* ALibelle) {
    TypeSousMatiere s;
    s.NumeroMatiereMere = AMere;
    s.Libelle = ALibelle;
    return model::shared::essai::Creer(*base.SousMatieres, s);
  }
  Cardinal Professeur(const char16_t* ANom) {
    model::shared::TypeProfesseur p;
    p.Nom = ANom;
    return model::shared::essai::Creer(*base.Professeurs, p);
  }
  template <class I>
  void Enregistrer(I* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, proxy);
  }
  // An assignment of the service linked to it; answers the link.
  Cardinal DevoirLie(Cardinal AService, Cardinal& ADevoir) {
    if (periode == 0) {
      model::assessment::TypePeriodeNotation p;
      p.Libelle = u"T1";
      periode = model::shared::essai::Creer(*base.Periodes, p);
    }
    model::assessment::TypeDevoir d;
    d.NumeroService = AService;
    ADevoir = model::shared::essai::Creer(*base.Devoirs, d);
    model::assessment::TypeRelationDevoirService l;
    l.NumeroPeriodeNotationPrincipale = periode;
    l.NumeroDevoir = ADevoir;
    l.NumeroService = AService;
    return model::shared::essai::Creer(*base.RelationsDevoirService, l);
  }
  Cardinal Ident(Cardinal AService) { return base.Services->Get(AService).Ident; }
  // Runs ACorrection as part of a load from files, converting or not.
  TResultatCorrectionServices Charger(bool AEnConversion, const core::TypeVersion& AVersion) {
    objectdb::jouet::TBaseJouet net;
    auto chargement = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq");
    if (AEnConversion) chargement.Convertir();
    const objectdb::TNetBase::TChargementEnCours enCours(net, chargement);
    ModifierBaseVlq().NetBase = &net;
    const TResultatCorrectionServices r = CorrigerServicesApresChargement(AVersion, false);
    ModifierBaseVlq().NetBase = nullptr;
    return r;
  }

  static constexpr auto M = TypeGenreService::GS_Matiere;
  static constexpr auto S = TypeGenreService::GS_SousMatiere;
  objectdb::TListeProxiesServicesInvocables Liste;
  core::TRef<TServicesEssai> Double;
  core::TRef<TDeplacementsDevoirs> Devoirs = core::CreerRef<TDeplacementsDevoirs>();
  core::TRef<TDeplacementsLiens> Liens = core::CreerRef<TDeplacementsLiens>();
  Cardinal physique = 0, periode = 0;
};

TEST_F(CreationEtCorrection, AGroupServiceGetsOnePartPerClassOfItsStudentsAndItsSubServiceOnePerSon) {
  const Cardinal g = Service(M, physique, 0, groupe[0]);
  TraiterServiceApresCreation(g, {});
  ASSERT_FALSE(Double->Modifies.empty());
  EXPECT_EQ(Double->Modifies.front().first, g);
  EXPECT_EQ(Double->Modifies.front().second.IdentServicePere, Ident(g));
  std::multiset<Cardinal> classes;
  for (const TypeService& c : Double->Creations) {
    EXPECT_EQ(c.IdentServicePere, Ident(g));
    EXPECT_EQ(c.GenreService, M);
    EXPECT_EQ(c.NumeroGroupe, groupe[0]);
    classes.insert(c.NumeroClasse);
  }
  EXPECT_EQ(classes, (std::multiset<Cardinal>{classeA, classeB}));

  // The sub-service: class A's part sub-service exists already.
  const Cardinal sm = SousMatiereDe(physique, u"Optique");
  const Cardinal sous = Service(S, sm, 0, groupe[0], g);
  Service(S, sm, classeA, groupe[0], sous);
  Double->Creations.clear();
  TraiterServiceApresCreation(sous, {});
  EXPECT_EQ(Double->Volumes, (std::vector<std::pair<Cardinal, Cardinal>>{{sous, 0}}));
  ASSERT_EQ(Double->Creations.size(), 1u);
  EXPECT_EQ(Double->Creations[0].NumeroClasse, classeB);
  EXPECT_EQ(Double->Creations[0].IdentServicePere, Ident(sous));
  EXPECT_EQ(Double->Creations[0].NumeroMatiere, sm);
  EXPECT_TRUE(Double->SousServices.empty());
}

TEST_F(CreationEtCorrection, ACoTaughtServiceGetsASubServicePerTeacherOnTheSubSubjectNamedLikeItsSubject) {
  const Cardinal c1 = Professeur(u"C1"), c2 = Professeur(u"C2");
  const Cardinal s = Service(M, physique, classeA, 0, 0, true);
  Cardinal devoir = 0;
  DevoirLie(s, devoir);
  TraiterServiceApresCreation(s, {c1, c2});

  EXPECT_EQ(Double->SousMatieresDemandees, std::vector<core::String>{u"Physique"});
  const Cardinal sm = base.SousMatieres->TrouverNumeroDeMatiereMereEtLibelle(physique, u"Physique", false);
  ASSERT_NE(sm, 0u);
  EXPECT_EQ(Double->SousServices, (std::vector<TSousServiceDemande>{{s, sm, 256, true, false, prof},
                                                                    {s, sm, 256, false, false, c1},
                                                                    {s, sm, 256, false, false, c2}}));
  ASSERT_EQ(Double->Modifies.size(), 2u);
  const TypeService& affichage = Double->Modifies[1].second;
  EXPECT_TRUE(affichage.AfficherSousMatiere && affichage.AfficherProfSousMatiere);
  EXPECT_FALSE(affichage.AfficherMoyenneSousMatiere || affichage.AfficherProfResponsable ||
               affichage.AfficherMatiereSousService || affichage.AfficherMatiereProfSurMemeLigne);

  // Again on another service: the existing sub-subject is taken, the
  // second creation fails, the third is still asked for.
  const Cardinal autre = Service(M, physique, classeB, 0, 0, true);
  Double->SousServices.clear();
  Double->SousMatieresDemandees.clear();
  Double->RefuserSousService = {2};
  EXPECT_FALSE(CreerSousServicesDeCoEnseignement(autre, prof, {c1, c2}));
  EXPECT_TRUE(Double->SousMatieresDemandees.empty());
  EXPECT_EQ(Double->SousServices, (std::vector<TSousServiceDemande>{{autre, sm, 256, false, false, prof},
                                                                    {autre, sm, 256, false, false, c1},
                                                                    {autre, sm, 256, false, false, c2}}));
  Double->SousServices.clear();
  EXPECT_TRUE(CreerSousServicesDeCoEnseignement(autre, prof, {}));
  EXPECT_TRUE(Double->SousServices.empty());
}

TEST_F(CreationEtCorrection, BeforeVersion8_0_0_12AVieScolaireServiceWithOneTeacherShowsItsResponsible) {
  const Cardinal vs = Matiere(u"Vie scolaire", 0);
  const Cardinal s = Service(M, vs, classeA, 0);
  auto r = base.Services->Get(s);
  r.AfficherProfResponsable = false;
  base.Services->ModifierArticle(s, r);
  struct Cas {
    core::TypeVersion Version;
    bool Modifie;
  };
  for (const Cas& c : {Cas{core::TypeVersion(8, 0, 0, 11), true}, Cas{core::TypeVersion(8, 0, 0, 12), false}}) {
    Double->Modifies.clear();
    CorrigerServicesApresChargement(c.Version, false);
    bool vu = false;
    for (const auto& m : Double->Modifies) {
      EXPECT_EQ(m.first, s);
      vu = vu || (m.first == s && m.second.AfficherProfResponsable);
    }
    EXPECT_EQ(vu, c.Modifie) << c.Version.NoSousRelease;
  }
}

TEST_F(CreationEtCorrection, InConversionAPartWithoutItsGroupsStudentsGoesAndItsFatherIsCompleted) {
  // G1's students are in 6A and 6B, none in 6C: the part for 6C goes, the
  // group service gets its parts for 6A and 6B.
  const Cardinal classeC = essai::CreerAvecDefauts(*base.Classes, [&](model::assessment::TypeClasse& c) {
    c.Nom = u"6C";
    c.NumeroNiveau = niveau[0];
  });
  const Cardinal g = Service(M, physique, 0, groupe[0]);
  const Cardinal partieC = Service(M, physique, classeC, groupe[0], g);
  Charger(true, core::TypeVersion(12, 0, 0, 0));
  EXPECT_EQ(Double->Supprimes, std::vector<Cardinal>{partieC});
  std::multiset<Cardinal> partiesDeG;
  for (const TypeService& c : Double->Creations)
    if (c.IdentServicePere == Ident(g)) partiesDeG.insert(c.NumeroClasse);
  EXPECT_EQ(partiesDeG, (std::multiset<Cardinal>{classeA, classeB}));
  EXPECT_NE(base.Services->GetNumeroServicePartie(g, classeA), 0u);
  EXPECT_NE(base.Services->GetNumeroServicePartie(g, classeB), 0u);
  // Maths of G1 had its parts: not asked for again, kept.
  EXPECT_TRUE(base.Services->Existe(sMathsG1A) && base.Services->Existe(sMathsG1B));
  for (const TypeService& c : Double->Creations) EXPECT_NE(c.IdentServicePere, Ident(sMathsG1));
}

// Writes the period rows it is asked for, but refuses the first request of
// the pair it is told to, as a busy server might.
class TPeriodesServicesEssai : public core::TObjetInterfacable, public mc::TServiceRelationPeriodeNotationServiceNul {
 public:
  explicit TPeriodesServicesEssai(model::assessment::TXiRelationPeriodeNotationService& ATable)
      : core::TObjetInterfacable(true), FTable(ATable) {}
  R Creer(Cardinal APeriode, Cardinal AService, Cardinal& ACree) override {
    const auto cle = std::make_pair(APeriode, AService);
    if (++Demandes[cle] == 1 && cle == Refuser) return essai::Repondre(essai::TypeReponse::Erreur);
    model::assessment::TypeRelationPeriodeNotationService r;
    r.NumeroPeriodeNotation = APeriode;
    r.NumeroService = AService;
    ACree = model::shared::essai::Creer(FTable, r);
    return {};
  }
  R ModifierPeriodeActive(Cardinal ANumero, bool AActive) override {
    const auto& r = FTable.Get(ANumero);
    Activites[{r.NumeroPeriodeNotation, r.NumeroService}] = AActive;
    return {};
  }
  std::map<std::pair<Cardinal, Cardinal>, int> Demandes;
  std::map<std::pair<Cardinal, Cardinal>, bool> Activites;  // the last asked of each pair
  std::pair<Cardinal, Cardinal> Refuser;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationPeriodeNotationService>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::assessment::TXiRelationPeriodeNotationService& FTable;
};

TEST_F(CreationEtCorrection, InConversionAPeriodRowRefusedByTheFirstWalkIsAskedForAgainByTheLast) {
  model::assessment::TypePeriodeNotation p;
  p.Libelle = u"T1";
  const Cardinal t1 = model::shared::essai::Creer(*base.Periodes, p);
  auto periodes = core::CreerRef<TPeriodesServicesEssai>(*base.PeriodesServices);
  periodes->Refuser = {t1, sMathsA};
  Enregistrer<mc::IServiceRelationPeriodeNotationService>(periodes.Get());
  Charger(true, core::TypeVersion(12, 0, 0, 0));
  EXPECT_EQ((periodes->Demandes[{t1, sMathsA}]), 2) << "refused once, then made by the last walk";
  EXPECT_EQ((periodes->Demandes[{t1, sMathsB}]), 1) << "made by the first walk, not asked again";
  EXPECT_EQ((periodes->Demandes[{0, sMathsB}]), 1);
  EXPECT_NE(base.PeriodesServices->NumeroArticleDePeriodeNotationEtService(t1, sMathsA), 0u);
}

// The pairs a correction keeps in memory follow every change made straight
// to the period rows: after each change, completing every service asks for
// exactly the rows then missing, once each, and leaves none missing.
TEST_F(CreationEtCorrection, PeriodPairsKeptInMemoryFollowEveryChangeOfTheirTable) {
  using Paire = std::pair<Cardinal, Cardinal>;  // period, service
  Cardinal t[2]{};
  for (int k = 0; k < 2; ++k) {
    model::assessment::TypePeriodeNotation p;
    p.Libelle = k == 0 ? u"T1" : u"T2";
    t[k] = model::shared::essai::Creer(*base.Periodes, p);
  }
  auto periodes = core::CreerRef<TPeriodesServicesEssai>(*base.PeriodesServices);
  Enregistrer<mc::IServiceRelationPeriodeNotationService>(periodes.Get());
  auto& table = *base.PeriodesServices;
  const auto manquantes = [&] {
    std::set<Paire> r;
    for (Cardinal s : base.Services->NumerosArticles()) {
      const TypeService& l = base.Services->Get(s);
      if (l.EstPartie()) continue;
      std::vector<Cardinal> attendues{t[0], t[1]};
      if (l.GetEstService()) attendues.push_back(0);
      for (Cardinal p : attendues)
        if (table.NumeroArticleDePeriodeNotationEtService(p, s) == 0) r.insert({p, s});
    }
    return r;
  };
  const auto ligne = [&](Cardinal APeriode, Cardinal AService) {
    return table.NumeroArticleDePeriodeNotationEtService(APeriode, AService);
  };
  const TMemoireRelationsPeriodeService memoire;
  struct Cas {
    const char* Nom;
    std::function<void()> Changer;
  };
  const Cas cas[] = {
      {"every row missing", [] {}},
      {"nothing changed", [] {}},
      {"a row deleted", [&] { table.DetruireArticle(ligne(t[0], sMathsA)); }},
      {"a row moved to another pair",
       [&] {
         table.DetruireArticle(ligne(t[0], sMathsB));
         const Cardinal n = ligne(t[1], sMathsB);
         auto r = table.Get(n);
         r.NumeroPeriodeNotation = t[0];
         table.ModifierArticle(n, r);
       }},
      {"a setting changed",
       [&] {
         const Cardinal n = ligne(t[1], sHdaA);
         auto r = table.Get(n);
         r.PeriodeActive = !r.PeriodeActive;
         table.ModifierArticle(n, r);
       }},
      {"a deletion rolled back",
       [&] {
         table.InitTransaction();
         table.DetruireArticle(ligne(t[1], sMathsA));
         table.Rollback();
       }},
      {"a creation rolled back",
       [&] {
         table.DetruireArticle(ligne(0, sMathsA));
         table.InitTransaction();
         model::assessment::TypeRelationPeriodeNotationService r;
         r.NumeroPeriodeNotation = 0;
         r.NumeroService = sMathsA;
         model::shared::essai::Creer(table, r);
         table.Rollback();
       }},
      {"the table emptied", [&] { table.Vider(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Changer();
    const std::set<Paire> attendues = manquantes();
    periodes->Demandes.clear();
    for (Cardinal s : base.Services->NumerosArticles()) EXPECT_TRUE(CompleterRelationsDuService(s));
    std::set<Paire> demandees;
    for (const auto& [paire, fois] : periodes->Demandes) {
      EXPECT_EQ(fois, 1) << paire.first << ", " << paire.second;
      demandees.insert(paire);
    }
    EXPECT_EQ(demandees, attendues);
    EXPECT_TRUE(manquantes().empty());
  }
  // The closing kept for a class's period follows its row: closed, then
  // opened again, each row made meanwhile is inactive, then active.
  model::assessment::TypeBulletin bulletin;
  bulletin.Nom = u"Standard";
  base.Bulletins->SetNumeroStandard(model::shared::essai::Creer(*base.Bulletins, bulletin));
  const Cardinal cloture = model::assessment::essai::CreerAvecDefauts(
      *base.PeriodesClasses, [&](model::assessment::TypeRelationPeriodeNotationClasse& r) {
        r.NumeroClasse = classeA;
        r.NumeroPeriodeNotation = t[1];
        r.NoteCloturee = true;
      });
  for (bool cloturee : {true, false}) {
    SCOPED_TRACE(cloturee);
    if (!cloturee) {
      auto r = base.PeriodesClasses->Get(cloture);
      r.NoteCloturee = false;
      base.PeriodesClasses->ModifierArticle(cloture, r);
    }
    table.DetruireArticle(ligne(t[1], sMathsA));
    periodes->Activites.clear();
    EXPECT_TRUE(CompleterRelationsDuService(sMathsA));
    EXPECT_EQ(periodes->Activites, (std::map<Paire, bool>{{{t[1], sMathsA}, !cloturee}}));
  }
}

// A level the class-period table joined before the memory was made rolls
// back without telling it: the closing it would have kept is read again.
TEST_F(CreationEtCorrection, AClosingKeptInsideAnOpenLevelIsNotTrustedAfterItsRollback) {
  model::assessment::TypePeriodeNotation p;
  p.Libelle = u"T1";
  const Cardinal t1 = model::shared::essai::Creer(*base.Periodes, p);
  auto periodes = core::CreerRef<TPeriodesServicesEssai>(*base.PeriodesServices);
  Enregistrer<mc::IServiceRelationPeriodeNotationService>(periodes.Get());
  model::assessment::TypeBulletin bulletin;
  bulletin.Nom = u"Standard";
  base.Bulletins->SetNumeroStandard(model::shared::essai::Creer(*base.Bulletins, bulletin));
  const Cardinal cloture = model::assessment::essai::CreerAvecDefauts(
      *base.PeriodesClasses, [&](model::assessment::TypeRelationPeriodeNotationClasse& r) {
        r.NumeroClasse = classeA;
        r.NumeroPeriodeNotation = t1;
      });
  const auto fermer = [&](bool AFermee) {
    auto r = base.PeriodesClasses->Get(cloture);
    r.NoteCloturee = AFermee;
    base.PeriodesClasses->ModifierArticle(cloture, r);
  };
  const auto completer = [&] {
    base.PeriodesServices->DetruireArticle(base.PeriodesServices->NumeroArticleDePeriodeNotationEtService(t1, sMathsA));
    periodes->Activites.clear();
    EXPECT_TRUE(CompleterRelationsDuService(sMathsA));
    return periodes->Activites[{t1, sMathsA}];
  };
  EXPECT_TRUE(CompleterRelationsDuService(sMathsA));
  base.PeriodesClasses->InitTransaction();
  fermer(true);
  const TMemoireRelationsPeriodeService memoire;
  EXPECT_FALSE(completer()) << "closed: the new row is inactive";
  base.PeriodesClasses->Rollback();
  EXPECT_TRUE(completer()) << "open again after the rollback";
}

TEST_F(CreationEtCorrection, InConversionASubServiceOnAnotherSubjectsSubSubjectMovesToCorrection1) {
  const Cardinal oeuvre = SousMatiereDe(histoireDesArts, u"Oeuvre");
  const Cardinal egare = Service(S, oeuvre, classeA, 0, sMathsA);
  const TResultatCorrectionServices r = Charger(true, core::TypeVersion(12, 0, 0, 0));
  const Cardinal correction1 = base.SousMatieres->TrouverNumeroDeMatiereMereEtLibelle(maths, u"Correction1", false);
  ASSERT_NE(correction1, 0u);
  EXPECT_EQ(base.Services->Get(egare).NumeroMatiere, correction1);
  EXPECT_TRUE(r.NonCorriges.empty());
  // Outside conversion and with no teacher base, nothing moves.
  const Cardinal egare2 = Service(S, oeuvre, classeB, 0, sMathsB);
  Charger(false, core::TypeVersion(11, 0, 0, 0));
  EXPECT_EQ(base.Services->Get(egare2).NumeroMatiere, oeuvre);
}

TEST_F(CreationEtCorrection, WithEveryWriteRefusedTheCorrectionLoopStopsAfterCorrection99) {
  const Cardinal oeuvre = SousMatiereDe(histoireDesArts, u"Oeuvre");
  const Cardinal egare = Service(S, oeuvre, classeA, 0, sMathsA);
  Double->RefuserModifier = true;
  const TResultatCorrectionServices r = Charger(true, core::TypeVersion(12, 0, 0, 0));
  EXPECT_EQ(r.NonCorriges, std::vector<Cardinal>{egare});
  EXPECT_EQ(base.Services->Get(egare).NumeroMatiere, oeuvre);
  // Correction1 to Correction99 tried in turn, then the same label under
  // the father's subject by the sub-subject correction.
  std::vector<core::String> essais, attendus;
  for (const auto& m : Double->Modifies)
    if (m.first == egare) essais.push_back(core::String(base.SousMatieres->Get(m.second.NumeroMatiere).Libelle));
  for (Cardinal n = 1; n <= kMaxSousMatieresCorrection; ++n) {
    const std::string chiffres = std::to_string(n);
    attendus.push_back(u"Correction" + core::String(chiffres.begin(), chiffres.end()));
  }
  attendus.push_back(u"Oeuvre");
  EXPECT_EQ(essais, attendus);
  EXPECT_NE(base.SousMatieres->TrouverNumeroDeMatiereMereEtLibelle(maths, u"Correction99", false), 0u);
  EXPECT_EQ(base.SousMatieres->TrouverNumeroDeMatiereMereEtLibelle(maths, u"Correction100", false), 0u);
}

TEST_F(CreationEtCorrection, AssignmentsMoveToTheTargetAndTheirLinksToItsPartForTheSourcesClass) {
  Cardinal d1 = 0, d2 = 0;
  const Cardinal l1 = DevoirLie(sMathsA, d1), l2 = DevoirLie(sMathsA, d2);
  using Paires = std::vector<std::pair<Cardinal, Cardinal>>;
  struct Cas {
    const char* Nom;
    Cardinal Cible;
    Paires Devoirs, Liens;
  };
  // A group target keeps the assignments, its part for 6A takes the links; a
  // part target takes only the links; a whole-class target takes both.
  for (const Cas& c : {Cas{"groupe", sMathsG1, {{d1, sMathsG1}, {d2, sMathsG1}}, {{l1, sMathsG1A}, {l2, sMathsG1A}}},
                       Cas{"partie", sMathsG1B, {}, {{l1, sMathsG1B}, {l2, sMathsG1B}}},
                       Cas{"classe", sMathsB, {{d1, sMathsB}, {d2, sMathsB}}, {{l1, sMathsB}, {l2, sMathsB}}}}) {
    SCOPED_TRACE(c.Nom);
    Devoirs->Appels.clear();
    Liens->Appels.clear();
    DeplacerDevoirsDuService(sMathsA, c.Cible, true, true);
    EXPECT_EQ(Devoirs->Appels, c.Devoirs);
    EXPECT_EQ(Liens->Appels, c.Liens);
  }
}

}  // namespace
}  // namespace business::assessment::creation_correction_services_test
