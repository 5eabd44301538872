#include "business/people/ParcoursRelations.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"
#include "platform/Texte.h"

namespace business::people::parcours_relations_test {
namespace {

namespace mc = model::contracts;
namespace ms = model::shared;
namespace sl = model::schoollife;
using O = objectdb::TypeOptionOperationTableau;
using ms::TypeGenrePlat;
using business::assessment::essai::TListeUnService;
using essai::Ligne;

// The walk's rows: the current row of ATable at each call.
template <class T>
std::vector<Cardinal> Visites(bool (*AParcourir)(const TRappelParcours&), T* ATable, Cardinal AArret = 0) {
  std::vector<Cardinal> vues;
  AParcourir([&] {
    vues.push_back(ATable->NumArticleCourant);
    return ATable->NumArticleCourant == AArret;
  });
  return vues;
}

// A deletion service that removes the row from its table.
template <class I, class T>
class TSuppressionEssai : public core::TObjetInterfacable, public virtual I {
 public:
  explicit TSuppressionEssai(T* ATable) : core::TObjetInterfacable(true), FTable(ATable) {}
  std::vector<Cardinal> Supprimes;
  Cardinal Refus = 0;  // the row whose deletion is refused, kept

 protected:
  core::TRef<core::IResultat> Supprimer_(Cardinal ANumero) {
    Supprimes.push_back(ANumero);
    if (ANumero == Refus) return business::assessment::essai::Repondre(business::assessment::essai::TypeReponse::Erreur);
    FTable->DetruireArticle(ANumero);
    return {};
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  T* FTable;
};

class TSuppressionLV1
    : public TSuppressionEssai<mc::IServiceRelationEtablissementLV1, model::assessment::TXiRelationEtablissementLV1> {
 public:
  using TSuppressionEssai::TSuppressionEssai;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRelationEtablissementLV1&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(Cardinal, Cardinal, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Supprimer_(ANumero); }
  core::TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
};

class TSuppressionRepasAliment
    : public TSuppressionEssai<mc::IServiceInternetRelationRepasAliment, ms::TXiInternetRelationRepasAliment> {
 public:
  using TSuppressionEssai::TSuppressionEssai;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeInternetRelationRepasAliment&, Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> AjouterRelationAlimentAuRepas(Cardinal, Cardinal, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> AjouterTableauRelationAlimentAuRepas(const TCardinalDynArray&, Cardinal, O) override {
    return {};
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Supprimer_(ANumero); }
  core::TRef<core::IResultat> SupprimerTableauRelationAlimentDuRepas(const TCardinalDynArray&, O) override {
    return {};
  }
};

class TSuppressionOrientation
    : public TSuppressionEssai<mc::IServiceRelationOrientationEtablissement, sl::TXiRelationOrientationEtablissement> {
 public:
  using TSuppressionEssai::TSuppressionEssai;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRelationOrientationEtablissement&, Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> Creer(Cardinal, Cardinal, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Supprimer_(ANumero); }
  core::TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray&, O) override { return {}; }
};

class TSuppressionSpecialite
    : public TSuppressionEssai<mc::IServiceRelationSpecialiteOption, sl::TXiRelationSpecialiteOption> {
 public:
  using TSuppressionEssai::TSuppressionEssai;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRelationSpecialiteOption&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(Cardinal, Cardinal, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Supprimer_(ANumero); }
};

class RelationWalks : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
    TFixtureBase::TearDown();
  }
  Cardinal Etablissement(const String& ANom) {
    return Ligne(Base->XiEtablissement(), [&](ms::TypeEtablissement& e) { e.Nom = ANom; });
  }
  Cardinal LV1(const String& ALibelle) {
    return Ligne(Base->XiLV1(), [&](ms::TypeLV1& l) { l.Libelle = ms::TypeChaineCourte12(ALibelle); });
  }
  Cardinal EtablissementLV1(Cardinal AEtablissement, Cardinal ALV1) {
    return Ligne(Base->XiRelationEtablissementLV1(), [&](model::assessment::TypeRelationEtablissementLV1& r) {
      r.NumeroEtablissement = AEtablissement;
      r.NumeroLV1 = ALV1;
    });
  }
  template <class T>
  static Cardinal Vide(T* ATable) {
    return Ligne(ATable, [](auto&) {});
  }
  // Paths, specialties and option sets are unique by label: each is named.
  Cardinal Orientation(const String& ALibelle) {
    return Ligne(Base->XiOrientation(), [&](ms::TypeOrientation& o) { o.Libelle = ALibelle; });
  }
  Cardinal Specialite(const String& ALibelle) {
    return Ligne(Base->XiSpecialite(), [&](sl::TypeSpecialite& s) { s.Libelle = ALibelle; });
  }
  Cardinal Option(const String& ALibelle) {
    return Ligne(Base->XiOption(), [&](ms::TypeOption& o) { o.Option1 = ALibelle; });
  }
  Cardinal OrientationEtablissement(Cardinal AOrientation, Cardinal AEtablissement) {
    return Ligne(Base->XiRelationOrientationEtablissement(), [&](sl::TypeRelationOrientationEtablissement& r) {
      r.NumeroOrientation = AOrientation;
      r.NumeroEtablissement = AEtablissement;
    });
  }
  Cardinal SpecialiteOption(Cardinal ASpecialite, Cardinal AOption) {
    return Ligne(Base->XiRelationSpecialiteOption(), [&](sl::TypeRelationSpecialiteOption& r) {
      r.NumeroSpecialite = ASpecialite;
      r.NumeroOption = AOption;
    });
  }
  Cardinal Aliment(const String& ANom, TypeGenrePlat APlat) {
    return Ligne(Base->XiInternetAliment(), [&](ms::TypeInternetAliment& a) {
      a.Nom = core::TypeChaineCourte100(ANom);
      a.Plat = APlat;
    });
  }
  Cardinal RepasAliment(Cardinal ARepas, Cardinal AAliment) {
    return Ligne(Base->XiInternetRelationRepasAliment(), [&](ms::TypeInternetRelationRepasAliment& r) {
      r.NumeroInternetRepas = ARepas;
      r.NumeroInternetAliment = AAliment;
    });
  }
  // Puts the three doubles in the base's proxy list.
  void InstallerSuppressions() {
    Proxies.Ajouter<mc::IServiceInternetRelationRepasAliment>(static_cast<core::IInterface*>(Repas.Get()));
    Proxies.Ajouter<mc::IServiceRelationOrientationEtablissement>(static_cast<core::IInterface*>(Orientations.Get()));
    Proxies.Ajouter<mc::IServiceRelationSpecialiteOption>(static_cast<core::IInterface*>(Specialites.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
  }
  void Convertir() {
    EnCours.emplace(Net, Conversion);
    business::assessment::ModifierBaseVlq().NetBase = &Net;
  }

  core::TRef<TSuppressionRepasAliment> Repas =
      core::CreerRef<TSuppressionRepasAliment>(Base->XiInternetRelationRepasAliment());
  core::TRef<TSuppressionOrientation> Orientations =
      core::CreerRef<TSuppressionOrientation>(Base->XiRelationOrientationEtablissement());
  core::TRef<TSuppressionSpecialite> Specialites =
      core::CreerRef<TSuppressionSpecialite>(Base->XiRelationSpecialiteOption());
  essai::TProxiesEssai Proxies;
  objectdb::jouet::TBaseJouet Net;
  objectdb::TChargementBase Conversion = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir();
  std::optional<objectdb::TNetBase::TChargementEnCours> EnCours;
};

TEST_F(RelationWalks, TheLanguagesOfTheCurrentEstablishmentWithTheLanguageTableOnEach) {
  const Cardinal e1 = Etablissement(u"COLLEGE A"), e2 = Etablissement(u"COLLEGE B");
  const Cardinal anglais = LV1(u"ANGLAIS"), allemand = LV1(u"ALLEMAND"), espagnol = LV1(u"ESPAGNOL");
  EtablissementLV1(e1, espagnol);
  EtablissementLV1(e2, allemand);
  EtablissementLV1(e1, anglais);
  auto* langues = Base->XiLV1();
  Base->XiEtablissement()->AccederParNumero(e1);
  langues->AccederParNumero(allemand);
  EXPECT_EQ(Visites(&ParcourirLV1DeLEtablissementCourant, langues), (std::vector<Cardinal>{anglais, espagnol}))
      << "in the order of the relations' index: by establishment, then language number";
  EXPECT_EQ(langues->NumArticleCourant, allemand) << "restored";
  EXPECT_EQ(Visites(&ParcourirLV1DeLEtablissementCourant, langues, anglais), std::vector<Cardinal>{anglais})
      << "a true answer stops the walk";
  EXPECT_TRUE(ParcourirLV1DeLEtablissementCourant([] { return true; }));
  Base->XiEtablissement()->AccederParNumero(0);
  EXPECT_TRUE(Visites(&ParcourirLV1DeLEtablissementCourant, langues).empty());
}

TEST_F(RelationWalks, DuringAConversionARelationWithoutLanguageIsDeleted) {
  const Cardinal e = Etablissement(u"COLLEGE A");
  const Cardinal garde = EtablissementLV1(e, LV1(u"ANGLAIS"));
  auto* relations = Base->XiRelationEtablissementLV1();
  const Cardinal sansLangue = EtablissementLV1(e, 0);
  ASSERT_NE(sansLangue, 0u);
  auto service = core::CreerRef<TSuppressionLV1>(relations);
  TListeUnService<mc::IServiceRelationEtablissementLV1> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);

  CorrigerRelationsEtablissementLV1AuChargement();
  EXPECT_TRUE(service->Supprimes.empty()) << "not converting";
  objectdb::jouet::TBaseJouet net;
  auto conversion = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir();
  const objectdb::TNetBase::TChargementEnCours enCours(net, conversion);
  business::assessment::ModifierBaseVlq().NetBase = &net;
  relations->AccederParNumero(garde);
  CorrigerRelationsEtablissementLV1AuChargement();
  EXPECT_EQ(service->Supprimes, std::vector<Cardinal>{sansLangue});
  EXPECT_TRUE(relations->Existe(garde));
  EXPECT_EQ(relations->NumArticleCourant, garde);
}

TEST_F(RelationWalks, TheWholeRelationTablesInCreationOrder) {
  const Cardinal ra = RepasAliment(Vide(Base->XiInternetRepas()), Aliment(u"Soupe", TypeGenrePlat::Entree));
  const Cardinal rb = RepasAliment(0, 0);
  const Cardinal oa = OrientationEtablissement(Vide(Base->XiOrientation()), 0);
  const Cardinal ob = OrientationEtablissement(0, Etablissement(u"LYCEE"));
  const Cardinal sa = SpecialiteOption(Vide(Base->XiSpecialite()), 0);
  const Cardinal sb = SpecialiteOption(0, Vide(Base->XiOption()));
  struct Cas {
    const char* Nom;
    bool (*Parcourir)(const TRappelParcours&);
    objectdb::TXiCourant* Table;
    std::vector<Cardinal> Attendus;
  };
  const Cas cas[] = {
      {"meal-food", &ParcourirRelationsRepasAliment, Base->XiInternetRelationRepasAliment(), {ra, rb}},
      {"orientation-establishment", &ParcourirRelationsOrientationEtablissement,
       Base->XiRelationOrientationEtablissement(), {oa, ob}},
      {"specialty-option", &ParcourirRelationsSpecialiteOption, Base->XiRelationSpecialiteOption(), {sa, sb}},
  };
  for (const Cas& c : cas) {
    c.Table->AccederParNumero(c.Attendus.back());
    EXPECT_EQ(Visites(c.Parcourir, c.Table), c.Attendus) << c.Nom;
    EXPECT_EQ(Visites(c.Parcourir, c.Table, c.Attendus.front()), std::vector<Cardinal>{c.Attendus.front()})
        << c.Nom << ": a true answer stops the walk";
    EXPECT_TRUE(c.Parcourir([] { return true; })) << c.Nom;
    EXPECT_FALSE(c.Parcourir([] { return false; })) << c.Nom;
    EXPECT_EQ(c.Table->NumArticleCourant, c.Attendus.back()) << c.Nom << ": restored";
  }
}

TEST_F(RelationWalks, TheEstablishmentsOfTheCurrentOrientationAndTheOptionsOfTheCurrentSpecialty) {
  const Cardinal o1 = Orientation(u"O1"), o2 = Orientation(u"O2");
  const Cardinal e1 = Etablissement(u"A"), e2 = Etablissement(u"B"), e3 = Etablissement(u"C");
  OrientationEtablissement(o1, e3);
  OrientationEtablissement(o2, e2);
  OrientationEtablissement(o1, e1);
  auto* etablissements = Base->XiEtablissement();
  Base->XiOrientation()->AccederParNumero(o1);
  etablissements->AccederParNumero(e2);
  EXPECT_EQ(Visites(&ParcourirEtablissementsDeLOrientationCourante, etablissements),
            (std::vector<Cardinal>{e1, e3}))
      << "by orientation, then establishment number";
  EXPECT_EQ(etablissements->NumArticleCourant, e2) << "restored";
  EXPECT_EQ(Visites(&ParcourirEtablissementsDeLOrientationCourante, etablissements, e1), std::vector<Cardinal>{e1});

  const Cardinal s1 = Specialite(u"S1"), s2 = Specialite(u"S2");
  const Cardinal p1 = Option(u"P1"), p2 = Option(u"P2"), p3 = Option(u"P3");
  SpecialiteOption(s1, p2);
  SpecialiteOption(s2, p3);
  SpecialiteOption(s1, p1);
  auto* options = Base->XiOption();
  Base->XiSpecialite()->AccederParNumero(s1);
  options->AccederParNumero(p3);
  EXPECT_EQ(Visites(&ParcourirOptionsDeLaSpecialiteCourante, options), (std::vector<Cardinal>{p1, p2}));
  EXPECT_EQ(options->NumArticleCourant, p3) << "restored";
  EXPECT_EQ(NombreOptionsDeLaSpecialiteCourante(), 2u);
  Base->XiSpecialite()->AccederParNumero(s2);
  EXPECT_EQ(NombreOptionsDeLaSpecialiteCourante(), 1u);
  EXPECT_EQ(Base->XiSpecialite()->NumArticleCourant, s2) << "the counted specialty stays current";
}

TEST_F(RelationWalks, TheFoodsOfAKindInAMealWithBothTablesOnEach) {
  // Meals are unique by date and time: the other meal is the next day's.
  const Cardinal repas = Vide(Base->XiInternetRepas()),
                 autreRepas = Ligne(Base->XiInternetRepas(), [](ms::TypeInternetRepas& r) { r.Date = 1; });
  const Cardinal soupe = Aliment(u"Soupe", TypeGenrePlat::Entree);
  const Cardinal frites = Aliment(u"Frites", TypeGenrePlat::Accompagnement);
  const Cardinal salade = Aliment(u"Salade", TypeGenrePlat::Entree);
  const Cardinal melon = Aliment(u"Melon", TypeGenrePlat::Entree);
  const Cardinal rSalade = RepasAliment(repas, salade);
  const Cardinal rSoupe = RepasAliment(repas, soupe);
  RepasAliment(repas, frites);
  RepasAliment(autreRepas, melon);
  RepasAliment(0, melon);
  auto* aliments = Base->XiInternetAliment();
  auto* relations = Base->XiInternetRelationRepasAliment();
  aliments->AccederParNumero(frites);
  relations->AccederParNumero(rSalade);

  std::vector<std::pair<Cardinal, Cardinal>> vus;  // (food, relation) at each call
  const auto noter = [&] {
    vus.emplace_back(aliments->NumArticleCourant, relations->NumArticleCourant);
    return true;  // does not stop the walk
  };
  EXPECT_TRUE(ParcourirAlimentsDuRepasParPlat(repas, TypeGenrePlat::Entree, noter));
  EXPECT_EQ(vus, (std::vector<std::pair<Cardinal, Cardinal>>{{soupe, rSoupe}, {salade, rSalade}}))
      << "the foods' creation order; melon is in other meals";
  EXPECT_EQ(aliments->NumArticleCourant, frites) << "restored";
  EXPECT_EQ(relations->NumArticleCourant, rSalade) << "restored";

  vus.clear();
  EXPECT_TRUE(ParcourirAlimentsDuRepasParPlat(repas, TypeGenrePlat::Dessert, noter)) << "no dessert in the meal";
  EXPECT_TRUE(ParcourirAlimentsDuRepasParPlat(0, TypeGenrePlat::Entree, noter)) << "meal 0: at once";
  EXPECT_TRUE(vus.empty()) << "melon's relation without meal is not visited for meal 0";
  EXPECT_TRUE(ParcourirAlimentsDuRepasParPlat(autreRepas, TypeGenrePlat::Entree, [] { return false; }));
}

// Each walk, with the tables it moves: set on rows of their own before, and
// found there again after a callback that throws.
TEST_F(RelationWalks, EveryWalkGivesBackTheCursorsItMovesAlsoWhenTheCallbackThrows) {
  const Cardinal e1 = Etablissement(u"A"), e2 = Etablissement(u"B");
  const Cardinal l1 = LV1(u"ANGLAIS"), l2 = LV1(u"ALLEMAND");
  const Cardinal o = Vide(Base->XiOrientation()), s = Vide(Base->XiSpecialite());
  const Cardinal p1 = Option(u"P1"), p2 = Option(u"P2");
  const Cardinal repas = Vide(Base->XiInternetRepas());
  const Cardinal f1 = Aliment(u"Soupe", TypeGenrePlat::Entree), f2 = Aliment(u"Tarte", TypeGenrePlat::Dessert);
  const Cardinal lv1a = EtablissementLV1(e1, l1), lv1b = EtablissementLV1(e2, l2);
  const Cardinal oea = OrientationEtablissement(o, e1), oeb = OrientationEtablissement(0, e2);
  const Cardinal spa = SpecialiteOption(s, p1), spb = SpecialiteOption(0, p2);
  const Cardinal raa = RepasAliment(repas, f1), rab = RepasAliment(0, f2);
  Base->XiEtablissement()->AccederParNumero(e1);
  Base->XiOrientation()->AccederParNumero(o);
  Base->XiSpecialite()->AccederParNumero(s);

  using TPosition = std::pair<objectdb::TXiCourant*, Cardinal>;
  struct Cas {
    const char* Nom;
    std::function<bool(const TRappelParcours&)> Parcourir;
    std::vector<TPosition> Positions;  // each table and the row it stands on before the walk
  };
  auto* rlv1 = Base->XiRelationEtablissementLV1();
  auto* roe = Base->XiRelationOrientationEtablissement();
  auto* rsp = Base->XiRelationSpecialiteOption();
  auto* rra = Base->XiInternetRelationRepasAliment();
  const std::vector<Cas> cas = {
      {"ParcourirRelationsRepasAliment", &ParcourirRelationsRepasAliment, {{rra, rab}}},
      {"ParcourirRelationsOrientationEtablissement", &ParcourirRelationsOrientationEtablissement, {{roe, oeb}}},
      {"ParcourirRelationsSpecialiteOption", &ParcourirRelationsSpecialiteOption, {{rsp, spb}}},
      {"ParcourirLV1DeLEtablissementCourant", &ParcourirLV1DeLEtablissementCourant,
       {{rlv1, lv1b}, {Base->XiLV1(), l2}, {Base->XiEtablissement(), e1}}},
      {"ParcourirEtablissementsDeLOrientationCourante", &ParcourirEtablissementsDeLOrientationCourante,
       {{roe, oeb}, {Base->XiEtablissement(), e2}, {Base->XiOrientation(), o}}},
      {"ParcourirOptionsDeLaSpecialiteCourante", &ParcourirOptionsDeLaSpecialiteCourante,
       {{rsp, spb}, {Base->XiOption(), p2}, {Base->XiSpecialite(), s}}},
      {"ParcourirAlimentsDuRepasParPlat",
       [&](const TRappelParcours& r) { return ParcourirAlimentsDuRepasParPlat(repas, TypeGenrePlat::Entree, r); },
       {{rra, rab}, {Base->XiInternetAliment(), f2}}},
  };
  (void)lv1a, (void)oea, (void)spa, (void)raa;
  for (const Cas& c : cas) {
    for (const auto& [t, n] : c.Positions) t->AccederParNumero(n);
    bool appele = false;
    EXPECT_THROW(c.Parcourir([&]() -> bool {
      appele = true;
      throw std::runtime_error("panne");
    }),
                 std::runtime_error)
        << c.Nom;
    EXPECT_TRUE(appele) << c.Nom << " visits a row";
    for (const auto& [t, n] : c.Positions) EXPECT_EQ(t->NumArticleCourant, n) << c.Nom << " after a throw";
    c.Parcourir([] { return false; });
    for (const auto& [t, n] : c.Positions) EXPECT_EQ(t->NumArticleCourant, n) << c.Nom << " after a full walk";
  }
}

TEST_F(RelationWalks, DuringAConversionRelationsWithoutEstablishmentSpecialtyOrOptionAreDeleted) {
  const Cardinal o = Vide(Base->XiOrientation()), e = Etablissement(u"LYCEE");
  const Cardinal s = Vide(Base->XiSpecialite()), p = Vide(Base->XiOption());
  const Cardinal oeGarde = OrientationEtablissement(o, e), oeSansEtab = OrientationEtablissement(o, 0);
  const Cardinal oeSansOrientation = OrientationEtablissement(0, e);
  const Cardinal spGarde = SpecialiteOption(s, p), spSansSpecialite = SpecialiteOption(0, p);
  const Cardinal spSansOption = SpecialiteOption(s, 0), spSansRien = SpecialiteOption(0, 0);
  InstallerSuppressions();

  CorrigerRelationsOrientationEtablissementAuChargement();
  CorrigerRelationsSpecialiteOptionAuChargement();
  EXPECT_TRUE(Orientations->Supprimes.empty()) << "not converting";
  EXPECT_TRUE(Specialites->Supprimes.empty()) << "not converting";

  Convertir();
  auto* roe = Base->XiRelationOrientationEtablissement();
  auto* rsp = Base->XiRelationSpecialiteOption();
  roe->AccederParNumero(oeGarde);
  rsp->AccederParNumero(spSansRien);
  Specialites->Refus = spSansSpecialite;
  CorrigerRelationsOrientationEtablissementAuChargement();
  CorrigerRelationsSpecialiteOptionAuChargement();
  EXPECT_EQ(Orientations->Supprimes, std::vector<Cardinal>{oeSansEtab}) << "a relation without orientation stays";
  EXPECT_EQ(Specialites->Supprimes, (std::vector<Cardinal>{spSansSpecialite, spSansOption, spSansRien}))
      << "in creation order, past a refusal";
  EXPECT_TRUE(roe->Existe(oeGarde) && roe->Existe(oeSansOrientation));
  EXPECT_FALSE(roe->Existe(oeSansEtab));
  EXPECT_TRUE(rsp->Existe(spGarde) && rsp->Existe(spSansSpecialite)) << "the refused one stays";
  EXPECT_FALSE(rsp->Existe(spSansOption) || rsp->Existe(spSansRien));
  EXPECT_EQ(roe->NumArticleCourant, oeGarde) << "restored";
  EXPECT_EQ(rsp->NumArticleCourant, 0u) << "its row was deleted";
}

TEST_F(RelationWalks, BasesBefore10008LoseMealFoodRelationsWithoutMealOrFood) {
  const Cardinal repas = Vide(Base->XiInternetRepas());
  const Cardinal garde = RepasAliment(repas, Aliment(u"Soupe", TypeGenrePlat::Entree));
  const Cardinal sansAliment = RepasAliment(repas, 0);
  const Cardinal sansRepas = RepasAliment(0, Aliment(u"Pain", TypeGenrePlat::Accompagnement));
  InstallerSuppressions();
  Convertir();  // the version decides, not the state
  auto* rra = Base->XiInternetRelationRepasAliment();

  for (const core::TypeVersion& v : {core::TypeVersion(10, 0, 0, 8), core::TypeVersion(10, 0, 1, 0),
                                     core::TypeVersion(12)}) {
    CorrigerRelationsRepasAlimentAuChargement(v);
    EXPECT_TRUE(Repas->Supprimes.empty()) << platform::U8(v.VersChaine());
  }
  EXPECT_TRUE(rra->Existe(sansAliment) && rra->Existe(sansRepas));

  rra->AccederParNumero(garde);
  CorrigerRelationsRepasAlimentAuChargement(core::TypeVersion(10, 0, 0, 7));
  EXPECT_EQ(Repas->Supprimes, (std::vector<Cardinal>{sansAliment, sansRepas}));
  EXPECT_TRUE(rra->Existe(garde));
  EXPECT_FALSE(rra->Existe(sansAliment) || rra->Existe(sansRepas));
  EXPECT_EQ(rra->NumArticleCourant, garde) << "restored";
}

TEST_F(RelationWalks, AMealFoodCorrectionOutsideAConversionStillFollowsTheVersion) {
  const Cardinal sansAliment = RepasAliment(Vide(Base->XiInternetRepas()), 0);
  InstallerSuppressions();
  CorrigerRelationsRepasAlimentAuChargement(core::TypeVersion(9, 0, 0, 0));
  EXPECT_EQ(Repas->Supprimes, std::vector<Cardinal>{sansAliment});
}

}  // namespace
}  // namespace business::people::parcours_relations_test
