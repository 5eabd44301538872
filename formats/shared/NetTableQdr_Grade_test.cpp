#include "formats/shared/NetTableQdr_Grade.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_FonctionPersonnel.h"
#include "formats/shared/NetTableQdr_FonctionProf.h"
#include "formats/shared/NetTableQdr_ModaliteService.h"
#include "formats/shared/NetTableQdr_Statut.h"

namespace formats::shared::net_table_qdr_grade_test {
namespace {

using essai::TBaseXiPersonnes;
using essai::TPersonnesEssai;
namespace ms = model::shared;
namespace mc = model::contracts;

// Creates a labelled row of table Xi, as the database server would, and
// keeps the labels in the order asked.
template <class Base, class Xi>
class TServiceListe : public Base {
 public:
  explicit TServiceListe(Xi* ATable) : FTable(ATable) {}
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    typename Xi::TypeArticle a{};
    a.Ident = FTable->CompteurIdent() + 1;
    a.Libelle = ALibelle;
    FTable->SetCompteurIdent(a.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&a);
    Libelles.push_back(ALibelle);
  }
  std::vector<String> Libelles;

 private:
  Xi* FTable;
};
using TServiceGrade = TServiceListe<mc::essai::TServiceGradeEssai, ms::TXiGrade>;
using TServiceModaliteService = TServiceListe<mc::essai::TServiceModaliteServiceEssai, ms::TXiModaliteService>;

// Counts the numbers handed to the built-in sets.
template <class G, class Xi>
class TCompteur : public G {
 public:
  using G::G;
  std::vector<Cardinal> Marques;

 protected:
  void MarquerPreExistant(Xi& ATable, Cardinal ANumero) override {
    Marques.push_back(ANumero);
    G::MarquerPreExistant(ATable, ANumero);
  }
};

TEST(StaffLists, SearchOnlyLoadCreatesNothingAndHandsZeroToTheBuiltInSets) {
  TPersonnesEssai e;
  auto grades = core::CreerRef<TServiceGrade>(e.Base.Grades);
  e.Base.Recenser<mc::IServiceGrade>(grades);
  TCompteur<TGestionnaireArticlesInitiauxFonctionPersonnel, ms::TXiFonctionPersonnel> fonctions(&e.Base);
  fonctions.GererArticlesPreExistants(true);
  EXPECT_EQ(fonctions.Marques, std::vector<Cardinal>(5, 0));
  TCompteur<TGestionnaireArticlesInitiauxFonctionProf, ms::TXiFonctionProf> fonctionsProf(&e.Base);
  fonctionsProf.GererArticlesPreExistants(true);
  EXPECT_EQ(fonctionsProf.Marques, std::vector<Cardinal>(6, 0));
  for (const char16_t* nom : {u"GRADE", u"MODALITEAFFECTATION", u"MODALITESERVICE", u"STATUT"})
    e.Table(nom)->GererArticlesInitiaux(true);
  EXPECT_TRUE(grades->Libelles.empty());
  EXPECT_EQ(e.Base.Grades->NombreArticles(), 0);
  EXPECT_EQ(e.Base.Statuts->NombreArticles(), 0);
}

TEST(StaffLists, AUserGradeOfTheBuiltInLabelBecomesTheBuiltInRow) {
  TPersonnesEssai e;
  auto service = core::CreerRef<TServiceGrade>(e.Base.Grades);
  e.Base.Recenser<mc::IServiceGrade>(service);
  essai::AttacherAuxCles<TGestionnaireArticlesInitiauxGrade>(e, u"GRADE");
  // One user row labelled as the PEGC row's text, read from a file.
  essai::TOctets o;
  o.Cardinal32(1).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(1).Octet(0).ChaineCourte("PEGC", 25);
  EXPECT_EQ(e.Lire(u"GRADE", o.V), u"");
  auto* t = e.Base.Grades;
  EXPECT_EQ(t->NombreArticles(), 3);  // not a second PEGC row
  EXPECT_EQ(t->Lire(t->IdentEnNumero(1))->OrigineCreation, ms::TypeOrigineCreationGrade::OCG_Pre_PEGC);
  EXPECT_EQ(service->Libelles, (std::vector<String>{u"AGREGE", u"AE"}));
  EXPECT_NE(t->NumeroArticleDOrigineCreationSaufUtilisateur(ms::TypeOrigineCreationGrade::OCG_Pre_AE), 0u);
}

TEST(StaffLists, ServiceModesAreMadeInTheirOrderAndTakeTheirOrigins) {
  TPersonnesEssai e;
  auto service = core::CreerRef<TServiceModaliteService>(e.Base.ModalitesService);
  e.Base.Recenser<mc::IServiceModaliteService>(service);
  essai::AttacherAuxCles<TGestionnaireArticlesInitiauxModaliteService>(e, u"MODALITESERVICE");
  e.Table(u"MODALITESERVICE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Libelles,
            (std::vector<String>{u"DefautMITMPS", u"DefautTMPSPLEIN", u"DefautTMPSPART"}));
  using O = ms::TypeOrigineCreationModaliteService;
  auto* t = e.Base.ModalitesService;
  EXPECT_EQ(t->Lire(1)->OrigineCreation, O::OCMS_Pre_MiTemps);
  EXPECT_EQ(t->Lire(2)->OrigineCreation, O::OCMS_Pre_TempsPlein);
  EXPECT_EQ(t->Lire(3)->OrigineCreation, O::OCMS_Pre_TempsPartage);
  // Once there, they are found by origin: nothing more is made.
  e.Table(u"MODALITESERVICE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Libelles.size(), 3u);
}

TEST(StaffLists, AFailingServiceLeavesZeroAndStopsNothing) {
  struct TPanne : mc::essai::TServiceFonctionProfEssai {
    void Creer(mc::TypeOrigineCreationFonctionProf, const String&, Cardinal&) override {
      throw std::runtime_error("refus");
    }
  };
  TPersonnesEssai e;
  e.Base.Recenser<mc::IServiceFonctionProf>(core::CreerRef<TPanne>());
  TCompteur<TGestionnaireArticlesInitiauxFonctionProf, ms::TXiFonctionProf> g(&e.Base);
  EXPECT_NO_THROW(g.GererArticlesPreExistants(false));
  EXPECT_EQ(g.Marques, std::vector<Cardinal>(6, 0));
}

TEST(StaffLists, CurrentListLayoutsCopyEveryField) {
  TPersonnesEssai e;
  auto* net = dynamic_cast<TNetStatut*>(e.Table(u"STATUT"));
  ASSERT_NE(net, nullptr);
  TypeNetStatut n;
  n.Ident = 4;
  n.OrigineCreation = ms::TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
  n.Libelle = u"Titulaire";
  n.Statut = ms::TypeStatutProfesseur::STP_Aucun;
  ms::TypeStatut s;
  EXPECT_FALSE(net->DeserialiserArticle(n, s, TypeNetCommande::C));
  EXPECT_EQ(s.Libelle.VersChaine(), u"Titulaire");
  EXPECT_EQ(s.Statut, ms::TypeStatutProfesseur::STP_Aucun);
  TypeNetStatut retour;
  EXPECT_FALSE(net->SerialiserArticle(s, retour, TypeNetCommande::C, 1));
  EXPECT_EQ(std::memcmp(&retour, &n, sizeof n), 0);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_grade_test
