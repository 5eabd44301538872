#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_AutorisationPersonnel.h"

namespace formats::shared::net_table_qdr_autorisation_professeur_test {
namespace {

using essai::TBaseXiPersonnes;
using essai::TPersonnesEssai;
namespace ms = model::shared;
namespace mc = model::contracts;
using O = ms::TypeOrigineCreationAutorisationProfesseur;

// Creates and changes profiles in the table as the database server would.
class TServiceProfils : public mc::essai::TServiceAutorisationProfesseurEssai {
 public:
  explicit TServiceProfils(TBaseXiPersonnes& ABase) : FBase(ABase) {}
  TRef<core::IResultat> CreerSurModele(const mc::TypeAutorisationProfesseur& AModele, Cardinal& ANumero) override {
    ms::TypeAutorisationProfesseur a = reinterpret_cast<const ms::TypeAutorisationProfesseur&>(AModele);
    a.Ident = FBase.AutorisationsProf->CompteurIdent() + 1;
    ANumero = FBase.Creer(FBase.AutorisationsProf, a);
    ++Creations;
    return {};
  }
  TRef<core::IResultat> ModifierSurModele(Cardinal ANumero, const mc::TypeAutorisationProfesseur& AModele) override {
    FBase.AutorisationsProf->ModifierArticle(ANumero,
                                             reinterpret_cast<const ms::TypeAutorisationProfesseur&>(AModele));
    ++Modifications;
    return {};
  }
  int Creations = 0;
  int Modifications = 0;

 private:
  TBaseXiPersonnes& FBase;
};

TEST(TeacherProfiles, DefaultTimetablingBlock) {
  const auto& b = BlocAutVadParDefaut();
  ASSERT_EQ(b.size(), 72u);
  EXPECT_EQ((std::vector<core::Byte>(b.begin(), b.begin() + 4)), (std::vector<core::Byte>{0x46, 0xDB, 0x16, 0x1B}));
  EXPECT_EQ((std::vector<core::Byte>(b.end() - 8, b.end())),
            (std::vector<core::Byte>{0, 0, 0, 0, 1, 0, 0, 0}));
  // Right n is bit n of byte n div 8: right 1 set, right 0 not; 152 to 255 set.
  EXPECT_EQ(b[0] & 1, 0);
  EXPECT_EQ(b[0] & 2, 2);
  for (int n = 152; n < 256; ++n) EXPECT_TRUE(b[static_cast<size_t>(n / 8)] & (1 << (n % 8))) << n;
}

TEST(TeacherProfiles, BuiltInProfilesAreMadeWithTheirRights) {
  TPersonnesEssai e;
  auto service = core::CreerRef<TServiceProfils>(e.Base);
  e.Base.Recenser<mc::IServiceAutorisationProfesseur>(service);
  e.Table(u"AUTORISATIONPROFESSEUR")->GererArticlesInitiaux(false);
  auto* t = e.Base.AutorisationsProf;
  ASSERT_EQ(t->NombreArticles(), 2);
  EXPECT_EQ(service->Creations, 2);
  const auto* p1 = t->Lire(t->NumeroArticleProfil1());
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->Libelle, u"Profil 1");
  EXPECT_EQ(p1->AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_TRUE(p1->AutModeEnseignant.AutCompetence.SaisirPilierPerso);
  EXPECT_TRUE(p1->AutModeEnseignant.AutCompetence.SaisirPilier1);
  EXPECT_FALSE(p1->AutModeEnseignant.AutCompetence.CreerGrille);
  ms::TypeAutorisationModeEnseignant internet;
  internet.SaisieNotes = internet.MasquerAppreciation = true;
  EXPECT_EQ(p1->AutInternet, internet);
  EXPECT_EQ(p1->AutVad, BlocAutVadParDefaut());
  const Cardinal n2 = t->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCAPr_Pre_Profil2);
  ASSERT_NE(n2, 0u);
  const auto* p2 = t->Lire(n2);
  EXPECT_EQ(p2->Libelle, u"Profil 2");
  EXPECT_TRUE(p2->AutBrisquet.AutProfPrincipal.SaisieOrientation);
  EXPECT_TRUE(p2->AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse);
  EXPECT_EQ(p2->AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 0);
  EXPECT_FALSE(p2->AutInternet.MasquerAppreciation);
  // Found by origin afterwards: nothing more.
  e.Table(u"AUTORISATIONPROFESSEUR")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Creations, 2);
}

TEST(TeacherProfiles, AUserProfileOfTheBuiltInLabelTakesItsOrigin) {
  TPersonnesEssai e;
  auto service = core::CreerRef<TServiceProfils>(e.Base);
  e.Base.Recenser<mc::IServiceAutorisationProfesseur>(service);
  ms::TypeAutorisationProfesseur u;
  u.Ident = 7;
  u.Libelle = u"Profil 1";
  u.AutInternet.AccesAgenda = true;
  const Cardinal n = e.Base.Creer(e.Base.AutorisationsProf, u);
  TGestionnaireArticlesInitiauxAutorisationProfesseur g(&e.Base);
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(e.Base.AutorisationsProf->NumeroArticleProfil1(), n);
  EXPECT_TRUE(e.Base.AutorisationsProf->Lire(n)->AutInternet.AccesAgenda);  // the user's rights are kept
  EXPECT_EQ(service->Creations, 1);  // profile 2 only
  EXPECT_EQ(service->Modifications, 2);
}

TEST(TeacherProfiles, SearchOnlyLoadCreatesNeitherProfile) {
  TPersonnesEssai e;
  auto service = core::CreerRef<TServiceProfils>(e.Base);
  e.Base.Recenser<mc::IServiceAutorisationProfesseur>(service);
  e.Table(u"AUTORISATIONPROFESSEUR")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.AutorisationsProf->NombreArticles(), 0);
  EXPECT_EQ(service->Creations, 0);
}

// A flag's stored byte need not be 0 or 1: any other reads true.
TEST(TeacherProfiles, AStoredFlagByteOtherThanOneReadsTrue) {
  TPersonnesEssai e;
  ms::TypeAutorisationProfesseur p;
  p.Ident = 4;
  p.AutModeEnseignant.AccesAgenda = true;
  p.AutInternet.AutStage.SaisieSuivi = true;
  e.Base.Creer(e.Base.AutorisationsProf, p);
  std::vector<uint8_t> octets = e.Ecrire(u"AUTORISATIONPROFESSEUR");
  // Header 8, marker 4, then ident, origin, the empty label's count: the
  // rights start 12 bytes into the record.
  const size_t agenda = 8 + 4 + 12 + 15 + 12;
  const size_t suivi = 8 + 4 + 12 + 15 + 108 + 103;
  ASSERT_GT(octets.size(), suivi);
  ASSERT_EQ(octets[agenda], 1);
  ASSERT_EQ(octets[suivi], 1);
  octets[agenda] = 0xB6;
  octets[suivi] = 0x02;
  TPersonnesEssai f;
  f.Table(u"AUTORISATIONPROFESSEUR")->FGestionnaireArticlesInitiaux = {};
  ASSERT_EQ(f.Lire(u"AUTORISATIONPROFESSEUR", octets), u"");
  const auto* lu = f.Base.AutorisationsProf->Lire(f.Base.AutorisationsProf->IdentEnNumero(4));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(*lu, p);
}

// The whole stored table of one profile: the header, then the record field
// by field (the label as its byte count and UTF-8, each rights record as
// its members, the timetabling block as its count and bytes), and the same
// row read back.
TEST(TeacherProfiles, AProfileIsStoredAsTheseBytes) {
  TPersonnesEssai e;
  ms::TypeAutorisationProfesseur p;
  p.Ident = 0x0A0B0C0D;
  p.OrigineCreation = O::OCAPr_Pre_Profil2;
  p.Libelle = u"Pé";
  p.AutBrisquet.SaisirB2i = true;
  p.AutBrisquet.AutProfPrincipal.ImpressionBulletin = true;
  p.AutModeEnseignant.AccesMenu = true;
  p.AutModeEnseignant.AutAbsence.NbSemainesApres = 0x01020304;
  p.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  p.AutModeEnseignant.AutStage.SaisieSuivi = true;
  p.AutInternet.SaisieNotes = true;
  p.AutInternet.AutCompetence.Competence3 = true;
  p.AutInternet.ModifierFicheProf = true;
  p.AutVad = {0xA5, 0x00, 0x7F};
  e.Base.Creer(e.Base.AutorisationsProf, p);
  const std::vector<uint8_t> octets = e.Ecrire(u"AUTORISATIONPROFESSEUR");
  std::string hexa;
  for (const uint8_t o : octets) hexa += "0123456789abcdef"[o >> 4], hexa += "0123456789abcdef"[o & 15];
  EXPECT_EQ(hexa,
            "0d0c0b0a0100000041725469"
            "0d0c0b0a020000000300000050c3a9"
            "000000000000000100000001000000"
            "000000000000000000000000000100000000000000000403020100000000000000000000000000000000000000000000"
            "881300000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000100000000"
            "010000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000000000000000000000000000000000000000000000000000000000100000000000000"
            "000000000000000000000001"
            "03000000a5007f");
  TPersonnesEssai f;
  f.Table(u"AUTORISATIONPROFESSEUR")->FGestionnaireArticlesInitiaux = {};
  ASSERT_EQ(f.Lire(u"AUTORISATIONPROFESSEUR", octets), u"");
  const auto* lu = f.Base.AutorisationsProf->Lire(f.Base.AutorisationsProf->IdentEnNumero(p.Ident));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(*lu, p);
}

TEST(StaffProfile, MissingProfileInASearchOnlyLoadLeavesZero) {
  struct TService : mc::essai::TServiceAutorisationPersonnelEssai {
    TRef<core::IResultat> Creer(const String&, Cardinal& ANumero) override {
      ANumero = 1;
      ++Appels;
      return {};
    }
    int Appels = 0;
  };
  TPersonnesEssai e;
  auto service = core::CreerRef<TService>();
  e.Base.Recenser<mc::IServiceAutorisationPersonnel>(service);
  e.Base.Autorisations->SetNumeroProfil1(9);
  e.Table(u"AUTORISATIONPERSONNEL")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.Autorisations->NumeroProfil1(), 0u);
  EXPECT_EQ(service->Appels, 0);
  // An existing "Profil 1" is found by its label and marked built in.
  ms::TypeAutorisationPersonnel p;
  p.Ident = 4;
  p.Libelle = u"Profil 1";
  const Cardinal n = e.Base.Creer(e.Base.Autorisations, p);
  e.Table(u"AUTORISATIONPERSONNEL")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.Autorisations->NumeroProfil1(), n);
  EXPECT_TRUE(e.Base.Autorisations->EstPreExistant(n));
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_autorisation_professeur_test
