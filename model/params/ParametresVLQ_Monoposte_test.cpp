#include "model/params/ParametresVLQ_Monoposte.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/Parametres.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/params/EssaiParametres_test.h"

namespace model::params {
namespace {

TEST(SingleStationParameters, NewSetOpensEveryConsultationFeatureButTheCurrentWeek) {
  TParametresMonoposte p;
  const TypeFonctionnalitesConsult& f = p.FonctionnalitesConsult();
  for (bool b : {f.InfosEleves, f.Absences, f.HyperNotes, f.Bulletins, f.Orientations, f.Impressions,
                 f.ImprBulletins, f.Statistiques, f.PunitionsEtSanctions, f.Fct_Inutilisee2, f.Fct_Inutilisee3})
    EXPECT_TRUE(b);
  EXPECT_FALSE(f.AbsencesSemaineEnCours);
  EXPECT_EQ(f.NbSemainesAvant, 0u);
  EXPECT_EQ(f.NbSemainesApres, 1u);
  EXPECT_FALSE(p.BaseConsultable());
  EXPECT_EQ(p.NombreEnregistrements(), 0u);
}

TEST(SingleStationParameters, ModesOpenAndCloseTheirEightFeatures) {
  TParametresMonoposte p;
  const TypeFonctionnalitesConsult& m1 = p.FonctionnalitesConsultationMode1();
  const TypeFonctionnalitesConsult& m2 = p.FonctionnalitesConsultationMode2();
  for (const auto& [mode, valeur] : {std::pair{&m1, true}, std::pair{&m2, false}}) {
    for (bool b : {mode->InfosEleves, mode->Absences, mode->PunitionsEtSanctions, mode->Orientations,
                   mode->HyperNotes, mode->Bulletins, mode->Impressions, mode->ImprBulletins})
      EXPECT_EQ(b, valeur);
    EXPECT_EQ(mode->NbSemainesAvant, 0u);
    EXPECT_EQ(mode->NbSemainesApres, 1u);
    // The other fields are left as they were: false on a new set.
    EXPECT_FALSE(mode->Statistiques);
    EXPECT_FALSE(mode->AbsencesSemaineEnCours);
  }
}

TEST(SingleStationParameters, ResetKeepsTheModesUnlistedFields) {
  TParametresMonoposte p;
  TypeFonctionnalitesConsult m = p.FonctionnalitesConsultationMode2();
  m.Statistiques = true;
  m.NbSemainesAvant = 7;
  m.Absences = true;
  p.SetFonctionnalitesConsultationMode2(m);
  p.Initialiser();
  EXPECT_TRUE(p.FonctionnalitesConsultationMode2().Statistiques);
  EXPECT_FALSE(p.FonctionnalitesConsultationMode2().Absences);
  EXPECT_EQ(p.FonctionnalitesConsultationMode2().NbSemainesAvant, 0u);
}

TEST(SingleStationParameters, PasswordsAreTheEmptyPasswordEncipheredAndPrintMasked) {
  TParametresMonoposte p;
  for (const core::TypeMotDePasseCrypte* m : {&p.MotDePasseConsult1(), &p.MotDePasseConsult2()}) {
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(*m), u"");
    // Enciphered, not the all-zero default.
    EXPECT_NE(m->FValeurCryptee, core::TypeMotDePasseCrypte{}.FValeurCryptee);
  }
  p.SetMotDePasseConsult1(core::ChaineVersMotDePasseCrypte(u"secret"));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(p.MotDePasseConsult1()), u"SECRET");
  std::ostringstream os;
  os << p.MotDePasseConsult1();
  EXPECT_EQ(os.str().find("SECRET"), std::string::npos);
}

// The setters store and send nothing; a received command changes nothing.
TEST(SingleStationParameters, SettersOnlyStoreAndCommandsAreIgnored) {
  essai::TSetEssai<TParametresMonoposte> essai;
  TParametresMonoposte& p = essai.Set;
  TypeFonctionnalitesConsult f{};
  f.Bulletins = true;
  f.NbSemainesApres = 4;
  p.SetFonctionnalitesConsult(f);
  p.SetBaseConsultable(true);
  p.SetNombreEnregistrements(12);
  EXPECT_TRUE(essai.P.Envois.empty());
  EXPECT_EQ(essai.P.Sauvegardes, 0);

  const TypeFonctionnalitesConsult avant = p.FonctionnalitesConsult();
  core::TDictionnaireParametres parametres;
  for (core::Integer methode : {0, 1, 2, 3, 4, 5, 6, 7, 100}) p.TraiterCommandeModification(methode, parametres);
  EXPECT_EQ(p.FonctionnalitesConsult(), avant);
  EXPECT_TRUE(p.BaseConsultable());
  EXPECT_EQ(p.NombreEnregistrements(), 12u);
  p.SetBaseConsultableAvant11(false);
  EXPECT_FALSE(p.BaseConsultable());
}

}  // namespace
}  // namespace model::params
