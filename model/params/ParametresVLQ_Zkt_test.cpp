#include "model/params/ParametresVLQ_Zkt.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_vlq_zkt_test {
namespace {

using core::Integer;
using core::String;
using essai::TEntree;
using essai::TPersistanceEssai;

class TPersistanceFichier : public TPersistanceEssai {
 public:
  String GetNomFichier() override { return Fichier; }
  String Fichier = u"/srv/bases/Lycee.vlq";
};

class Zkt : public ::testing::Test {
 protected:
  Zkt() {
    S.SetPersistance(&P);
    S.Initialiser();
  }
  TPersistanceFichier P;
  TParametresZkt S;
};

TEST_F(Zkt, DefaultsAndInitialisingSendsNothing) {
  const TypeParametresLectureAutoZkT& r = S.ParametresLectureAutoZkT();
  EXPECT_EQ(r.IntervalleDImport, 2u);
  EXPECT_EQ(r.FrequenceDActivation, TypeFrequenceDActivation::FA_Aucune);
  EXPECT_EQ(r.ImportAutomatiqueDe, TypeImportAutomatique::TI_ZKT);
  EXPECT_TRUE(r.MessagesDAlerte.EstVide());
  EXPECT_EQ(r.RepertoireDeLecture, u"\\srv\\bases\\");
  for (int w = 1; w <= 52; ++w) EXPECT_EQ(S.TablePeriodeNotation()[static_cast<size_t>(w - 1)], w % 2 == 1) << w;
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 0);
}

TEST(ZktDossier, TheReadingFolderIsTheBaseFilesFolder) {
  for (auto [fichier, attendu] : {std::pair<String, String>{u"C:\\Bases\\Lycee.vlq", u"C:\\Bases\\"},
                                  {u"Lycee.vlq", u""}, {u"", u""}}) {
    TPersistanceFichier p;
    p.Fichier = fichier;
    TParametresZkt s;
    s.SetPersistance(&p);
    s.Initialiser();
    EXPECT_EQ(s.ParametresLectureAutoZkT().RepertoireDeLecture, attendu);
  }
  TParametresZkt sans;
  sans.Initialiser();
  EXPECT_EQ(sans.ParametresLectureAutoZkT().RepertoireDeLecture, u"");
}

TEST_F(Zkt, WeekTableSendsTheChangedWeeksAndReplays) {
  TypeTablePeriode t = S.TablePeriodeNotation();
  t[2] = !t[2];
  t[3] = !t[3];
  S.SetTablePeriodeNotation(t);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 4);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"TP3", u"FALSE"}, {u"TP4", u"TRUE"}}));
  S.SetTablePeriodeNotation(t);
  EXPECT_EQ(P.Envois.size(), 1u);

  TParametresZkt copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.TablePeriodeNotation(), t);
}

TEST_F(Zkt, EachChangedGenerationDateIsAnEntryNamedDAT) {
  TypeParametresLectureAutoZkT r = S.ParametresLectureAutoZkT();
  r.DateGenerationZkT[1] = 40000.5;
  r.DateGenerationZkT[5] = 40001.25;
  r.IntervalleDImport = 3;
  S.SetParametresLectureAutoZkT(r);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 5);
  EXPECT_EQ(essai::Noms(P.Envois[0]), (std::vector<String>{u"INT", u"DAT", u"DAT"}));
  EXPECT_EQ(S.ParametresLectureAutoZkT(), r);
}

TEST_F(Zkt, ReceivedRecordKeepsWhatItLacksAndNoDateChanges) {
  TypeParametresLectureAutoZkT r = S.ParametresLectureAutoZkT();
  r.DateGenerationZkT[0] = 40000;
  r.HeureImport = 0.5;
  S.SetParametresLectureAutoZkT(r);
  P.Envois.clear();

  essai::TJournalEssai journal;
  S.TraiterCommandeModification(
      5, *TPersistanceEssai::Dictionnaire({TParametresZkt::MakeCardinal(1, u"IMP"),
                                           TParametresZkt::MakeDateTime(u"DAT", 41000)}));
  r.ImportAutomatiqueDe = TypeImportAutomatique::TI_Zq;
  EXPECT_EQ(S.ParametresLectureAutoZkT(), r);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"IMP", u"1"}}));
  EXPECT_EQ(journal.Lignes.size(), 1u);
}

TEST_F(Zkt, EveryOtherReceivedFieldIsApplied) {
  TypeParametresLectureAutoZkT r = S.ParametresLectureAutoZkT();
  r.FrequenceDActivation = TypeFrequenceDActivation::FA_NHeure;
  r.HeureImport = 0.75;
  r.IntervalleDImport = 6;
  r.RepertoireDeLecture = u"D:\\Emplois\\";
  r.MessagesDAlerte = {TypeMessageAlerteImportAutoZkT::MessageIA_NbrProf,
                       TypeMessageAlerteImportAutoZkT::MessageIA_PremierJourSemaine};
  r.DateTimeProchainImportAutoZkT = 42000.5;
  S.SetParametresLectureAutoZkT(r);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(essai::Noms(P.Envois[0]), (std::vector<String>{u"FQA", u"HIM", u"INT", u"REP", u"ALT", u"DPI"}));
  TParametresZkt copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.ParametresLectureAutoZkT(), r);

  // An ordinal past its kind keeps the stored value.
  copie.TraiterCommandeModification(5, *TPersistanceEssai::Dictionnaire({TParametresZkt::MakeCardinal(9, u"FQA"),
                                                                         TParametresZkt::MakeCardinal(2, u"IMP")}));
  EXPECT_EQ(copie.ParametresLectureAutoZkT(), r);
  for (Integer index : {0, 3, 6})
    copie.TraiterCommandeModification(index, *TPersistanceEssai::Dictionnaire({TParametresZkt::MakeCardinal(1, u"IMP")}));
  EXPECT_EQ(copie.ParametresLectureAutoZkT(), r);
}

TEST(ZktAlertes, SetBitsAreTheValuesOrdinals) {
  using M = TMethodesEnsembleMessagesDAlerteImportAutoZkt;
  EXPECT_EQ(M::EnsembleEnCardinal({TypeMessageAlerteImportAutoZkT::MessageIA_PremierJourSemaine}), 8192u);
  EXPECT_EQ(M::EnsembleEnCardinal({TypeMessageAlerteImportAutoZkT::MessageIA_NbrProf,
                                   TypeMessageAlerteImportAutoZkT::MessageIA_PremierLundi}),
            5u);
  EXPECT_EQ(M::CardinalEnEnsemble(0xFFFFFFFFu), TypeEnsembleMessagesDAlerte::Plein());
  EXPECT_EQ(M::EnsembleEnCardinal(M::CardinalEnEnsemble(0xFFFFFFFFu)), 0x3FFFu);
  EXPECT_TRUE(M::CardinalEnEnsemble(0x10000u).EstVide());
}

}  // namespace
}  // namespace model::params::parametres_vlq_zkt_test
