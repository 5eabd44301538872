// The class, group and group-membership deletions with the real
// teaching-service service in the same list: the teaching services they
// name go with their sub-subject services and class parts.
#include <gmock/gmock.h>

#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "services/product/ImplServiceVlq_SousMatiere.h"
#include "services/shared/ImplServiceQdr_Matiere.h"

namespace services::product::essai::impl_service_vlq_service_cascades_test {
namespace {

using as::TypeService;

constexpr core::TDateTime kSep1 = 45901, kJuin30 = kSep1 + 302;

class CascadesServices : public TEssaiClasses {
 protected:
  CascadesServices() {
    // Replaces the fake the classes' fixture puts in the list.
    C.Creer<TServiceService>();
    Matiere = Ligne(C.Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Anglais"; });
    Professeur = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Durand"; });
    Sous = Ligne(C.Base->XiSousMatiere(), [&](as::TypeSousMatiere& s) {
      s.NumeroMatiereMere = Matiere;
      s.Libelle = u"Oral";
    });
    A = Classe(u"3A");
    B = Classe(u"3B");
    G = Groupe(u"Anglais renforcé");
  }
  // A service row of the class and/or group, its own father or APere's son.
  Cardinal Service(Cardinal AClasse, Cardinal AGroupe, Cardinal APere = 0, bool ASousMatiere = false) {
    const Cardinal identPere = APere ? C.Base->XiService()->Get(APere).Ident : 0;
    return Ligne(C.Base->XiService(), [&](TypeService& s) {
      s.SetEstService(!ASousMatiere);
      s.NumeroMatiere = ASousMatiere ? Sous : Matiere;
      s.NumeroProfesseur = Professeur;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.IdentServicePere = APere ? identPere : s.Ident;
    });
  }
  bool Existe(Cardinal n) { return C.Base->XiService()->Existe(n); }
  Cardinal Matiere = 0, Professeur = 0, Sous = 0, A = 0, B = 0, G = 0;
};

TEST_F(CascadesServices, DeletingAClassDeletesItsServicesAndItsPartsOfGroupServices) {
  const Cardinal classe = Service(A, 0);
  const Cardinal sousClasse = Service(A, 0, classe, true);
  const Cardinal groupe = Service(0, G);
  const Cardinal partieA = Service(A, G, groupe), partieB = Service(B, G, groupe);
  const Cardinal autreClasse = Service(B, 0);
  ASSERT_EQ(S->Supprimer(A).Get(), nullptr);
  for (const Cardinal n : {classe, sousClasse, partieA}) EXPECT_FALSE(Existe(n)) << n;
  for (const Cardinal n : {groupe, partieB, autreClasse}) EXPECT_TRUE(Existe(n)) << n;
}

TEST_F(CascadesServices, DeletingAGroupDeletesItsServicesWithTheirPartsAndSubSubjectServices) {
  const Cardinal groupe = Service(0, G);
  const Cardinal sousGroupe = Service(0, G, groupe, true);
  const Cardinal partieA = Service(A, G, groupe), partieB = Service(B, G, groupe);
  const Cardinal sousPartie = Service(A, G, sousGroupe, true);
  const Cardinal classe = Service(A, 0);
  ASSERT_EQ(Groupes->Supprimer(G).Get(), nullptr);
  for (const Cardinal n : {groupe, sousGroupe, partieA, partieB, sousPartie}) EXPECT_FALSE(Existe(n)) << n;
  EXPECT_TRUE(Existe(classe));
}

TEST_F(CascadesServices, TheLastStudentOfAClassLeavingAGroupTakesTheGroupsServicesForThatClass) {
  const Cardinal e1 = Eleve(u"Martin"), e2 = Eleve(u"Petit"), e3 = Eleve(u"Bernard");
  Membre(A, e1, kSep1, kJuin30);
  Membre(A, e2, kSep1, kJuin30);
  Membre(B, e3, kSep1, kJuin30);
  const Cardinal r1 = MembreGroupe(G, e1, kSep1, kJuin30), r2 = MembreGroupe(G, e2, kSep1, kJuin30);
  MembreGroupe(G, e3, kSep1, kJuin30);
  const Cardinal groupe = Service(0, G);
  const Cardinal partieA = Service(A, G, groupe), partieB = Service(B, G, groupe);
  ASSERT_EQ(Membres->SupprimerRelationGroupeEleve(r1, kSep1, kJuin30).Get(), nullptr);
  EXPECT_TRUE(Existe(partieA));  // another student of the class stays
  ASSERT_EQ(Membres->SupprimerRelationGroupeEleve(r2, kSep1, kJuin30).Get(), nullptr);
  EXPECT_FALSE(Existe(partieA));
  EXPECT_TRUE(Existe(partieB));
  EXPECT_TRUE(Existe(groupe));
}

TEST_F(CascadesServices, DeletingASubSubjectDeletesItsTeachingServicesAndAFailureKeepsIt) {
  C.Persister(C.Base->XiSousMatiere(), u"SousMatiere");
  C.Creer<TServiceSousMatiere>();
  const Cardinal classe = Service(A, 0);
  const Cardinal sousClasse = Service(A, 0, classe, true);
  const Cardinal groupe = Service(0, G);
  const Cardinal sousGroupe = Service(0, G, groupe, true);
  // Its assignment cannot go: the assignments' service is not in the list.
  Ligne(C.Base->XiDevoir(), [&](as::TypeDevoir& d) { d.NumeroService = sousGroupe; });
  EXPECT_THROW(core::IgnorerResultat(mc::Acceder<mc::IServiceSousMatiere>(C.Liste)->Supprimer(Sous), u"it raises"),
               core::EResultat);
  for (const Cardinal n : {sousClasse, sousGroupe}) EXPECT_TRUE(Existe(n)) << n;
  EXPECT_TRUE(C.Base->XiSousMatiere()->Existe(Sous));
  C.Base->XiDevoir()->DetruireArticle(C.Base->XiDevoir()->NumerosArticlesDeServiceNumero(sousGroupe)[0]);
  ASSERT_EQ(mc::Acceder<mc::IServiceSousMatiere>(C.Liste)->Supprimer(Sous).Get(), nullptr);
  for (const Cardinal n : {sousClasse, sousGroupe}) EXPECT_FALSE(Existe(n)) << n;
  for (const Cardinal n : {classe, groupe}) EXPECT_TRUE(Existe(n)) << n;
  EXPECT_FALSE(C.Base->XiSousMatiere()->Existe(Sous));
}

TEST_F(CascadesServices, DeletingASubjectTakesItsSubSubjectsAndAllItsTeachingServices) {
  C.Persister(C.Base->XiSousMatiere(), u"SousMatiere");
  C.Creer<TServiceSousMatiere>();
  C.Creer<shared::TServiceMatiere>();
  const Cardinal classe = Service(A, 0);
  const Cardinal sousClasse = Service(A, 0, classe, true);
  const Cardinal groupe = Service(0, G);
  const Cardinal partie = Service(A, G, groupe);
  const Cardinal autre = Ligne(C.Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Histoire"; });
  const Cardinal autreService = Ligne(C.Base->XiService(), [&](TypeService& s) {
    s.SetEstService(true);
    s.NumeroMatiere = autre;
    s.NumeroProfesseur = Professeur;
    s.NumeroClasse = A;
    s.IdentServicePere = s.Ident;
  });
  ASSERT_EQ(mc::Acceder<mc::IServiceMatiere>(C.Liste)->SupprimerTableau({Matiere}, shared::kAnnulerSiErreur).Get(),
            nullptr);
  for (const Cardinal n : {classe, sousClasse, groupe, partie}) EXPECT_FALSE(Existe(n)) << n;
  EXPECT_FALSE(C.Base->XiSousMatiere()->Existe(Sous));
  EXPECT_TRUE(Existe(autreService));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_service_cascades_test
