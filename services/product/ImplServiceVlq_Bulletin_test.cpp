// The report-card models and the distinctions: the absence display kept
// consistent on save, the built-in models refused, the deletions that give
// the period-class rows the standard model or delete the period-student
// rows of a distinction, whole or not at all, and one call of each over the
// remote-invocation loopback.
#include "services/product/ImplServiceVlq_Bulletin.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "serverlink/InvocationService.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"
#include "services/product/ImplServiceVlq_Mention.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_bulletin_test {
namespace {

using ::testing::HasSubstr;
using B = as::TypeBulletin;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

const mc::TypeBulletin& Contrat(const B& ABulletin) { return shared::ContratDe<mc::TypeBulletin>(ABulletin); }

class Bulletins : public TEssaiClasses {
 protected:
  Bulletins() {
    C.Creer<TServiceBulletin>();
    C.Creer<TServiceMention>();
    Service = mc::Acceder<mc::IServiceBulletin>(C.Liste);
    Mentions = mc::Acceder<mc::IServiceMention>(C.Liste);
  }
  as::TXiBulletin& T() { return *C.Base->XiBulletin(); }
  Cardinal Modele(const String& ANom) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(ANom, n)));
    return n;
  }
  Cardinal RelationClasse(Cardinal AClasse, Cardinal APeriode, Cardinal AModele) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(PeriodesClasses->Creer(APeriode, AClasse, n)));
    EXPECT_TRUE(core::essai::SansErreur(PeriodesClasses->ModifierBulletin(n, AModele)));
    return n;
  }
  Cardinal BulletinDe(Cardinal ARelation) {
    return C.Base->XiRelationPeriodeNotationClasse()->Get(ARelation).NumeroBulletin;
  }
  TRef<mc::IServiceBulletin> Service;
  TRef<mc::IServiceMention> Mentions;
};

TEST_F(Bulletins, ANameIsCutAndSavingAModelKeepsItsAbsenceDisplayConsistent) {
  const Cardinal n = Modele(u"Un nom de plus de vingt caractères");
  EXPECT_EQ(T().Get(n).Nom.VersChaine(), u"Un nom de plus de vi");
  struct Cas {
    bool Absences, Precises, Uniquement;
    bool PrecisesAttendu, UniquementAttendu;
  };
  for (const Cas& c : {Cas{false, true, true, false, false}, Cas{true, false, true, false, false},
                       Cas{true, true, true, true, true}, Cas{false, false, false, false, false}}) {
    B b = T().Get(n);
    b.Ident = 999;  // the stored ident is kept
    b.NomEntete = u"Entête";
    b.AffichageAbsenceBulletinClasse.AfficherAbsences = c.Absences;
    b.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = c.Precises;
    b.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees = c.Uniquement;
    b.AffichageAbsenceBulletinClasse.AfficherRetards = true;
    const Cardinal ident = T().Get(n).Ident;
    ASSERT_TRUE(core::essai::SansErreur(Service->Modifier(n, Contrat(b))));
    const auto& a = T().Get(n).AffichageAbsenceBulletinClasse;
    EXPECT_EQ(a.AfficherAbsences, c.Absences);
    EXPECT_EQ(a.PreciserAbsencesInjustifiees, c.PrecisesAttendu);
    EXPECT_EQ(a.AfficherUniquementInjustifiees, c.UniquementAttendu);
    EXPECT_TRUE(a.AfficherRetards);
    EXPECT_EQ(T().Get(n).Ident, ident);
    EXPECT_EQ(T().Get(n).NomEntete.VersChaine(), u"Entête");
  }
}

TEST_F(Bulletins, TheBuiltInModelsCannotBeRenamedNorDeleted) {
  const Cardinal n = Modele(u"Libre");
  T().AjouterPreExistants(Bulletin);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Service->ModifierNom(Bulletin, u"X"), u"it raises"); }),
              HasSubstr(kArticleParDefaut));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Service->Supprimer(Bulletin), u"it raises"); }),
              HasSubstr(kArticleParDefaut));
  EXPECT_TRUE(T().Existe(Bulletin));
  EXPECT_TRUE(core::essai::SansErreur(Service->ModifierNom(n, u"Renommé")));
  EXPECT_EQ(T().Get(n).Nom.VersChaine(), u"Renommé");
  EXPECT_NE(Message([&] { core::IgnorerResultat(Service->Supprimer(n + 100), u"it raises"); }), "no exception");
}

TEST_F(Bulletins, DeletingAModelGivesItsPeriodClassRowsTheStandardModelFirst) {
  const Cardinal a = Classe(u"4A"), b = Classe(u"4B");
  const Cardinal modele = Modele(u"Trimestre"), autre = Modele(u"Autre");
  const Cardinal r1 = RelationClasse(a, 1, modele), r2 = RelationClasse(b, 1, modele), r3 = RelationClasse(a, 2, autre);
  EXPECT_TRUE(core::essai::SansErreur(Service->Supprimer(modele)));
  EXPECT_FALSE(T().Existe(modele));
  EXPECT_EQ(BulletinDe(r1), Bulletin);
  EXPECT_EQ(BulletinDe(r2), Bulletin);
  EXPECT_EQ(BulletinDe(r3), autre);
  // A closed row keeps its model: the period-class service's outcome is not
  // examined, but the row still names the model, whose deletion the table
  // then refuses; everything rolls back.
  ASSERT_TRUE(core::essai::SansErreur(PeriodesClasses->ModifierApprCloture(r3, true)));
  const Cardinal r4 = RelationClasse(b, 2, autre);
  EXPECT_NE(Message([&] { core::IgnorerResultat(Service->Supprimer(autre), u"it raises"); }), "no exception");
  EXPECT_TRUE(T().Existe(autre));
  EXPECT_EQ(BulletinDe(r3), autre);
  EXPECT_EQ(BulletinDe(r4), autre) << "rolled back with the deletion";
}

TEST_F(Bulletins, DeletingAnArrayGoesOnPastABuiltInModel) {
  T().AjouterPreExistants(Bulletin);
  const Cardinal a = Modele(u"A"), b = Modele(u"B");
  TRef<core::IResultat> r = Service->SupprimerTableau({a, Bulletin, b}, OOT::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(T().Existe(a));
  EXPECT_FALSE(T().Existe(b));
  EXPECT_TRUE(T().Existe(Bulletin));
}

TEST_F(Bulletins, DeletingADistinctionDeletesThePeriodStudentRowsCarryingIt) {
  Cardinal felicitations = 0, encouragements = 0;
  ASSERT_TRUE(core::essai::SansErreur(Mentions->Creer(String(160, u'F'), felicitations)));
  ASSERT_TRUE(core::essai::SansErreur(Mentions->Creer(u"Encouragements", encouragements)));
  EXPECT_EQ(C.Base->XiMention()->Get(felicitations).Libelle.VersChaine(), String(150, u'F'));
  ASSERT_TRUE(core::essai::SansErreur(Mentions->ModifierLibelle(felicitations, u"Félicitations")));
  EXPECT_EQ(C.Base->XiMention()->Get(felicitations).Libelle.VersChaine(), u"Félicitations");
  const Cardinal e1 = Eleve(u"UN"), e2 = Eleve(u"DEUX");
  auto ligne = [&](Cardinal AEleve, Cardinal APeriode, Cardinal AMention) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Periodes->Creer(AEleve, APeriode, AMention, n)));
    return n;
  };
  const Cardinal l1 = ligne(e1, 1, felicitations), l2 = ligne(e2, 2, felicitations), l3 = ligne(e1, 2, encouragements);
  auto& lignes = *C.Base->XiRelationPeriodeNotationEleve();
  EXPECT_TRUE(core::essai::SansErreur(Mentions->Supprimer(felicitations)));
  EXPECT_FALSE(C.Base->XiMention()->Existe(felicitations));
  EXPECT_FALSE(lignes.Existe(l1));
  EXPECT_FALSE(lignes.Existe(l2));
  EXPECT_TRUE(lignes.Existe(l3));
  EXPECT_EQ(lignes.Get(l3).NumeroMention, encouragements);
  EXPECT_NE(Message([&] { core::IgnorerResultat(Mentions->Supprimer(felicitations), u"it raises"); }), "no exception");
  EXPECT_TRUE(core::essai::SansErreur(Mentions->SupprimerTableau({encouragements}, OOT::OOT_AnnulerSiErreur)));
  EXPECT_FALSE(lignes.Existe(l3));
}

// A web server's list loaded from a database server's over the in-process loopback.
TEST(BulletinsADistance, OneCallOfEachServiceChangesTheServerRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  for (TCoteVlq* c : {&client, &serveur}) {
    c->Persister(c->Base->XiBulletin(), u"Bulletin");
    c->Persister(c->Base->XiMention(), u"Mention");
    c->Persister(c->Base->XiRelationPeriodeNotationEleve(), u"RelationPeriodeNotationEleve");
  }
  serveur.Creer<TServiceBulletin>();
  serveur.Creer<TServiceMention>();
  services::essai::TBouclage boucle;
  boucle.Relier(serveur, client);
  for (auto& l : boucle.Journal) ADD_FAILURE() << l;
  // The server has a row more before each: the numbers differ, the idents agree.
  Ligne(serveur.Base->XiBulletin(), [](B& b) { b.Nom = u"Autre"; });
  Ligne(serveur.Base->XiMention(), [](as::TypeMention& m) { m.Libelle = u"Autre"; });
  Cardinal bulletin[2]{}, mention[2]{};
  for (int i = 0; i < 2; ++i) {
    TCoteVlq& c = i == 0 ? client : serveur;
    bulletin[i] = Ligne(c.Base->XiBulletin(), [](B& b) {
      b.Ident = 77;
      b.Nom = u"Modèle";
    });
    mention[i] = Ligne(c.Base->XiMention(), [](as::TypeMention& m) {
      m.Ident = 78;
      m.Libelle = u"Mention";
    });
  }
  ASSERT_NE(bulletin[0], bulletin[1]);
  auto bulletins = mc::Acceder<mc::IServiceBulletin>(client.Liste);
  auto mentions = mc::Acceder<mc::IServiceMention>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceBulletin*>(bulletins.Get()), nullptr);  // the remote stub
  B b = client.Base->XiBulletin()->Get(bulletin[0]);
  b.AffichageAbsenceBulletinClasse.AfficherAbsences = false;
  b.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = true;
  b.Titre = u"Distant";
  EXPECT_TRUE(core::essai::SansErreur(bulletins->Modifier(bulletin[0], Contrat(b))));
  EXPECT_TRUE(core::essai::SansErreur(mentions->ModifierLibelle(mention[0], u"Félicitations")));
  const B r = serveur.Base->XiBulletin()->Get(bulletin[1]);
  EXPECT_EQ(r.Titre.VersChaine(), u"Distant");
  EXPECT_FALSE(r.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees);
  EXPECT_EQ(r.Ident, 77u);
  EXPECT_EQ(serveur.Base->XiMention()->Get(mention[1]).Libelle.VersChaine(), u"Félicitations");
  // The server's rows of the client's numbers are the others, untouched.
  EXPECT_EQ(serveur.Base->XiBulletin()->Get(bulletin[0]).Nom.VersChaine(), u"Autre");
  EXPECT_EQ(serveur.Base->XiMention()->Get(mention[0]).Libelle.VersChaine(), u"Autre");
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_bulletin_test
