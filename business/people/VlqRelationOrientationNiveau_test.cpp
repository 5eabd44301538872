// The level-path links and the kinds of move: the link of a pair, the walks
// with their cursors, the setting of a link's kind through a double of the
// links' service (which changes the table as the database server would),
// and the kinds' lookups, use and protection.
#include "business/people/VlqRelationOrientationNiveau.h"

#include <gmock/gmock.h>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/ServiceVlq_RelationOrientationNiveau.h"
#include "business/people/VlqNature.h"
#include "platform/Texte.h"

namespace business::people::essai::vlq_relation_orientation_niveau_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TRes = core::TRef<core::IResultat>;

// Notes each call ("Creer orientation level kind", "Modifier row kind") and
// carries it out on the link table when its answer is a success.
class TServiceRelationsEssai : public core::TObjetInterfacable, public virtual mc::IServiceRelationOrientationNiveau {
 public:
  explicit TServiceRelationsEssai(sl::TXiRelationOrientationNiveau* ATable)
      : core::TObjetInterfacable(true), Table(ATable) {}
  TRes Creer(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau, Cardinal ANumeroNature, Cardinal& ACree) override {
    Appels.push_back("Creer " + std::to_string(ANumeroOrientation) + " " + std::to_string(ANumeroNiveau) + " " +
                     std::to_string(ANumeroNature));
    return RepondreEtAppliquer(Reponse, [&] {
      sl::TypeRelationOrientationNiveau r;
      Table->InitialiserArticle(r);
      r.NumeroOrientation = ANumeroOrientation;
      r.NumeroNiveau = ANumeroNiveau;
      r.NumeroNature = ANumeroNature;
      r.Ident = Table->GetIdentValide();
      ACree = Table->CreerCS(r);
    });
  }
  TRes Modifier(Cardinal ANumero, const mc::TypeRelationOrientationNiveau& ARelation) override {
    sl::TypeRelationOrientationNiveau r = reinterpret_cast<const sl::TypeRelationOrientationNiveau&>(ARelation);
    Appels.push_back("Modifier " + std::to_string(ANumero) + " " + std::to_string(r.NumeroNature));
    return RepondreEtAppliquer(Reponse, [&] { Table->ModifierCS(ANumero, r); });
  }
  TRes CreerSurModele(const mc::TypeRelationOrientationNiveau&, Cardinal&) override { return Note("CreerSurModele"); }
  TRes ModifierNature(Cardinal, Cardinal) override { return Note("ModifierNature"); }
  TRes Supprimer(Cardinal) override { return Note("Supprimer"); }
  TRes SupprimerTableau(const TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return Note("SupprimerTableau");
  }

  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationOrientationNiveau>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

  sl::TXiRelationOrientationNiveau* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

 private:
  TRes Note(const char* AOperation) {
    Appels.push_back(AOperation);
    return {};
  }
};

class OrientationsNiveau : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Service = core::CreerRef<TServiceRelationsEssai>(Base->XiRelationOrientationNiveau());
    Proxies.Ajouter<mc::IServiceRelationOrientationNiveau>(static_cast<core::IInterface*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  Cardinal Niveau(const String& ALibelle) {
    return Ligne(Base->XiNiveau(), [&](model::shared::TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  Cardinal Orientation(const String& ALibelle) {
    return Ligne(Base->XiOrientation(), [&](model::shared::TypeOrientation& o) { o.Libelle = ALibelle; });
  }
  Cardinal Nature(const String& ALibelle) {
    return Ligne(Base->XiNature(), [&](sl::TypeNature& n) { n.Libelle = ALibelle; });
  }
  Cardinal Lien(Cardinal AOrientation, Cardinal ANiveau, Cardinal ANature) {
    return Ligne(Base->XiRelationOrientationNiveau(), [&](sl::TypeRelationOrientationNiveau& r) {
      r.NumeroOrientation = AOrientation;
      r.NumeroNiveau = ANiveau;
      r.NumeroNature = ANature;
    });
  }
  std::string Nombre(Cardinal N) { return std::to_string(N); }

  core::TRef<TServiceRelationsEssai> Service;
  TProxiesEssai Proxies;
};

TEST_F(OrientationsNiveau, TheLinkOfAPairIsFoundWhateverTheOtherLinks) {
  const Cardinal troisieme = Niveau(u"3EME"), seconde = Niveau(u"2NDE");
  const Cardinal cap = Orientation(u"CAP"), bac = Orientation(u"BAC");
  const Cardinal passage = Nature(u"Passage");
  const Cardinal lien = Lien(cap, troisieme, passage);
  Lien(bac, seconde, 0);
  EXPECT_EQ(TRelationOrientationNiveau::GetNumeroRelation(cap, troisieme), lien);
  EXPECT_EQ(TRelationOrientationNiveau::GetNumeroRelation(cap, seconde), 0u);
  EXPECT_TRUE(TRelationOrientationNiveau::Existe(bac, seconde));
  EXPECT_FALSE(TRelationOrientationNiveau::Existe(bac, troisieme));
  TypeRelationOrientationNiveau r;
  r.NumeroNature = 77;
  EXPECT_FALSE(TRelationOrientationNiveau::GetArticle(bac, troisieme, r));
  EXPECT_EQ(r.NumeroNature, 77u);
  ASSERT_TRUE(TRelationOrientationNiveau::GetArticle(cap, troisieme, r));
  EXPECT_EQ(r.NumeroNature, passage);
  EXPECT_FALSE(TRelationOrientationNiveau::SuppressionArticleImpossible(lien));
  EXPECT_FALSE(TRelationOrientationNiveau::EstUnArticleParDefaut(lien));
}

TEST_F(OrientationsNiveau, AffectingTheKindALinkHasCallsNothing) {
  const Cardinal niveau = Niveau(u"3EME"), cap = Orientation(u"CAP");
  const Cardinal passage = Nature(u"Passage");
  Lien(cap, niveau, passage);
  AffecterNatureOrientationNiveau(cap, niveau, passage);
  EXPECT_THAT(Service->Appels, IsEmpty());
}

TEST_F(OrientationsNiveau, AffectingAnotherKindModifiesTheLinkAndWithoutOneCreatesIt) {
  const Cardinal niveau = Niveau(u"3EME"), cap = Orientation(u"CAP"), bac = Orientation(u"BAC");
  const Cardinal passage = Nature(u"Passage"), redoublement = Nature(u"Redoublement");
  const Cardinal lien = Lien(cap, niveau, passage);
  AffecterNatureOrientationNiveau(cap, niveau, redoublement);
  AffecterNatureOrientationNiveau(bac, niveau, passage);
  EXPECT_THAT(Service->Appels, ElementsAre("Modifier " + Nombre(lien) + " " + Nombre(redoublement),
                                           "Creer " + Nombre(bac) + " " + Nombre(niveau) + " " + Nombre(passage)));
  EXPECT_EQ(Base->XiRelationOrientationNiveau()->Get(lien).NumeroNature, redoublement);
  const Cardinal cree = TRelationOrientationNiveau::GetNumeroRelation(bac, niveau);
  ASSERT_NE(cree, 0u);
  // The creation leaves the link table on the new row.
  EXPECT_EQ(Base->XiRelationOrientationNiveau()->NumArticleCourant, cree);
  // A refused creation is not reported and leaves the table as it was.
  Service->Reponse = TypeReponse::Erreur;
  const Cardinal avant = Base->XiRelationOrientationNiveau()->NombreArticles();
  AffecterNatureOrientationNiveau(cap, Niveau(u"2NDE"), passage);
  EXPECT_EQ(Base->XiRelationOrientationNiveau()->NombreArticles(), avant);
  EXPECT_FALSE(CreerRelationOrientationNiveau(cap, niveau, passage));
}

TEST_F(OrientationsNiveau, WithoutTheServiceTheWrappersAnswerFalse) {
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_EQ(GetServiceRelationOrientationNiveau().Get(), nullptr);
  const Cardinal niveau = Niveau(u"3EME"), cap = Orientation(u"CAP");
  EXPECT_FALSE(CreerRelationOrientationNiveau(cap, niveau, 0));
  EXPECT_FALSE(ModifierRelationOrientationNiveau(1, TypeRelationOrientationNiveau{}));
  objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
  EXPECT_NE(GetServiceRelationOrientationNiveau().Get(), nullptr);
}

TEST_F(OrientationsNiveau, TheCurrentLevelsPathsComeByPathWithBothCursorsBack) {
  const Cardinal troisieme = Niveau(u"3EME"), seconde = Niveau(u"2NDE");
  const Cardinal bac = Orientation(u"BAC"), cap = Orientation(u"CAP"), bep = Orientation(u"BEP");
  Lien(bep, troisieme, 0);
  Lien(bac, seconde, 0);
  Lien(cap, troisieme, 0);
  auto* niveaux = Base->XiNiveau();
  auto* orientations = Base->XiOrientation();
  niveaux->AccederParNumero(troisieme);
  orientations->AccederParNumero(bac);
  std::vector<Cardinal> vus;
  EXPECT_FALSE(ParcourirOrientationsDuNiveauCourant([&] {
    vus.push_back(orientations->NumArticleCourant);
    return false;
  }));
  EXPECT_THAT(vus, ElementsAre(cap, bep));  // by path number
  EXPECT_EQ(orientations->NumArticleCourant, bac);
  EXPECT_EQ(niveaux->NumArticleCourant, troisieme);
  vus.clear();
  EXPECT_TRUE(ParcourirOrientationsDuNiveauCourant([&] {
    vus.push_back(orientations->NumArticleCourant);
    return true;
  }));
  EXPECT_THAT(vus, ElementsAre(cap));
  // Every link in creation order.
  std::vector<Cardinal> liens;
  ParcourirRelationsOrientationNiveau([&] {
    liens.push_back(Base->XiRelationOrientationNiveau()->ArticleCourant.NumeroOrientation);
    return false;
  });
  EXPECT_THAT(liens, ElementsAre(bep, bac, cap));
}

TEST_F(OrientationsNiveau, AKindIsFoundTrimmedIgnoringCaseAndAccents) {
  const Cardinal reo = Nature(u"R\u00E9orientation");
  const struct {
    const char16_t* Libelle;
    Cardinal Attendu;
  } cas[] = {{u"R\u00E9orientation", reo},
             {u"  reorientation ", reo},
             {u"REORIENTATION", reo},
             {u"Reorient", 0},
             {u"Passage", 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(TNature::GetArticleNumero(c.Libelle), c.Attendu) << platform::U8(c.Libelle);
    EXPECT_EQ(TNature::Existe(c.Libelle), c.Attendu != 0);
  }
  EXPECT_EQ(TNature::StrLibelle(reo), u"R\u00E9orientation");
  EXPECT_EQ(TNature::StrLibelle(reo + 40), u"");
}

TEST_F(OrientationsNiveau, ABuiltInKindOrOneInUseCannotGo) {
  const Cardinal passage = Nature(u"Passage"), utilisee = Nature(u"Apprentissage"), libre = Nature(u"Autre");
  Base->XiNature()->AjouterPreExistants(passage);
  Lien(Orientation(u"CAP"), Niveau(u"3EME"), utilisee);
  EXPECT_TRUE(TNature::SuppressionArticleImpossible(passage));
  EXPECT_FALSE(TNature::ArticleReference(passage));
  EXPECT_TRUE(TNature::SuppressionArticleImpossible(utilisee));
  EXPECT_TRUE(TNature::ArticleReference(utilisee));
  EXPECT_TRUE(NatureEstUtilisee(utilisee));
  EXPECT_FALSE(TNature::SuppressionArticleImpossible(libre));
  EXPECT_FALSE(NatureEstUtilisee(libre));
  EXPECT_FALSE(NatureEstUtilisee(0));
  EXPECT_FALSE(NatureEstUtilisee(libre + 50));
}

TEST_F(OrientationsNiveau, AKindsIdentAndNumber) {
  const Cardinal passage = Nature(u"Passage");
  const Cardinal ident = Base->XiNature()->Get(passage).Ident;
  EXPECT_EQ(IdentNature(passage), ident);
  EXPECT_EQ(IdentNature(0), 0u);
  EXPECT_EQ(NumeroNatureDIdent(ident), passage);
  EXPECT_EQ(NumeroNatureDIdent(ident + 1000), 0u);
  Base->XiNature()->AccederParNumero(0);
  EXPECT_TRUE(ChercherNatureDIdent(ident));
  EXPECT_EQ(Base->XiNature()->NumArticleCourant, passage);
  EXPECT_FALSE(ChercherNatureDIdent(0));
}

}  // namespace
}  // namespace business::people::essai::vlq_relation_orientation_niveau_test
