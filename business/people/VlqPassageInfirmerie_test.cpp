// Infirmary visits: their texts, the period lists and counts, the walks of
// a day, and the acts' and symptoms' objects.
#include "business/people/VlqPassageInfirmerie.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqActeMedical.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqSymptomeMedical.h"
#include "core/Traduction.h"
#include "platform/Texte.h"

namespace business::people::vlq_passage_infirmerie_test {
namespace {

using essai::Ligne;
using model::queries::TypeModeNomEtPrenom;
using I = TypeIssueInterventionInfirmerie;
using T = TypeTypeInterventionInfirmerie;

TDateTime H(int AHeure, int AMinute, int AJour = 14) {
  return essai::D(2026, 10, AJour) + platform::EncoderHeure(AHeure, AMinute, 0, 0);
}

class PassagesInfirmerie : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Eleve1 = Eleve(u"DURAND", u"Léa");
    Eleve2 = Eleve(u"MARTIN", u"Hugo");
  }
  template <class F>
  Cardinal Passage(Cardinal AEleve, TDateTime ADepart, TDateTime ARetour, F ARemplir) {
    return Ligne(Base->XiPassageInfirmerie(), [&](TypePassageInfirmerie& p) {
      p.NumeroEleve = AEleve;
      p.HeureDepart = ADepart;
      p.HeureRetour = ARetour;
      ARemplir(p);
    });
  }
  Cardinal Passage(Cardinal AEleve, TDateTime ADepart, TDateTime ARetour) {
    return Passage(AEleve, ADepart, ARetour, [](TypePassageInfirmerie&) {});
  }
  Cardinal Acte(const String& ALibelle) {
    return Ligne(Base->XiActeMedical(), [&](TypeActeMedical& a) { a.Libelle = ALibelle; });
  }
  Cardinal Symptome(const String& ALibelle) {
    return Ligne(Base->XiSymptomeMedical(), [&](TypeSymptomeMedical& s) { s.Libelle = ALibelle; });
  }
  Cardinal Eleve1 = 0, Eleve2 = 0;
};

using C = TChainePassageInfirmerie;

TEST_F(PassagesInfirmerie, TheDateReadsTheDayAndBothTimesAndTheDurationHoursAndMinutes) {
  const String le = u"Le 14/10 ";
  struct TCas {
    TDateTime Depart, Retour;
    String Date, Duree;
  };
  const TCas cas[] = {
      {H(10, 5), H(10, 50), le + u"de 10h05 \u00E0 10h50", u"45min"},
      {H(9, 0), H(10, 15), le + u"de 09h00 \u00E0 10h15", u"1h15"},
      {H(9, 0), H(11, 5), le + u"de 09h00 \u00E0 11h05", u"2h05"},
      {H(10, 5), 0, le + u"\u00E0 10h05", u"?"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(platform::Utf16VersUtf8(c.Date));
    // A student of its own: one visit per student and departure.
    const Cardinal n = Passage(Eleve(u"ELEVE " + c.Date), c.Depart, c.Retour);
    EXPECT_EQ(C::StrDate(n), c.Date);
    EXPECT_EQ(C::StrDuree(n), c.Duree);
    const TypePassageInfirmerie p = Base->XiPassageInfirmerie()->Get(n);
    EXPECT_EQ(C::StrDate(p), c.Date);
    EXPECT_EQ(C::StrDuree(p), c.Duree);
  }
  for (Cardinal absent : {Cardinal{0}, Cardinal{999}}) {
    EXPECT_EQ(C::StrDate(absent), u"");
    EXPECT_EQ(C::StrDuree(absent), u"");
    EXPECT_EQ(C::StrEleve(absent, TypeModeNomEtPrenom::MNP_Nom_Prenom), u"");
    EXPECT_EQ(C::StrCommentaire(absent, true), u"");
  }
}

TEST_F(PassagesInfirmerie, KindsAndOutcomesReadTheirKeysTextsAndNothingForNone) {
  const String breve = core::Traduire(u"VlqPassageInfirmerieBreve");
  EXPECT_FALSE(breve.empty());
  EXPECT_EQ(StrTypeInterventionInfirmerie(T::TII_Aucun), u"");
  EXPECT_EQ(StrTypeInterventionInfirmerie(T::TII_Breve), breve);
  EXPECT_EQ(StrTypeInterventionInfirmerie(T::TII_Prolongee), core::Traduire(u"VlqPassageInfirmerieProlongee"));
  EXPECT_EQ(StrTypeInterventionInfirmerie(T::TII_Temporaire), core::Traduire(u"VlqPassageInfirmerieTemporaire"));
  EXPECT_EQ(StrTypeInterventionInfirmerie(static_cast<T>(4)), u"");
  EXPECT_EQ(StrIssueInterventionInfirmerie(I::III_Aucun), u"");
  EXPECT_EQ(StrIssueInterventionInfirmerie(I::III_Hospitalisation),
            core::Traduire(u"VlqPassageInfirmerieHospitalisation"));
  EXPECT_EQ(StrIssueInterventionInfirmerie(I::III_RetourClasse), core::Traduire(u"VlqPassageInfirmerieRetourClasse"));
  EXPECT_EQ(StrIssueInterventionInfirmerie(I::III_RetourDomicile),
            core::Traduire(u"VlqPassageInfirmerieRetourDomicile"));
  EXPECT_EQ(StrIssueInterventionInfirmerie(static_cast<I>(9)), u"");
  const Cardinal n = Passage(Eleve1, H(8, 0), H(8, 30), [](TypePassageInfirmerie& p) {
    p.TypeIntervention = T::TII_Breve;
    p.IssueIntervention = I::III_RetourClasse;
  });
  const Cardinal sans = Passage(Eleve1, H(9, 0), H(9, 30));
  EXPECT_EQ(C::StrType(n), breve);
  EXPECT_EQ(C::StrIssue(n), core::Traduire(u"VlqPassageInfirmerieRetourClasse"));
  EXPECT_EQ(C::StrType(sans), u"");
  EXPECT_EQ(C::StrIssue(sans), u"");
}

TEST_F(PassagesInfirmerie, ThePeriodListKeepsVisitsLeftByItsEndAndBackAfterItsStart) {
  const TDateTime debut = H(10, 0), fin = H(12, 0);
  Passage(Eleve1, H(9, 0), H(10, 0));                              // back exactly at the start: out
  const Cardinal chevauche = Passage(Eleve1, H(9, 30), H(10, 1));  // back after the start: in
  const Cardinal alafin = Passage(Eleve1, H(12, 0), H(12, 30));    // left exactly at the end: in
  Passage(Eleve1, H(12, 1), H(12, 30));                            // left after the end: out
  Passage(Eleve1, H(11, 0), 0);                                    // still open: out
  const Cardinal dedans = Passage(Eleve1, H(10, 30), H(11, 0));
  Passage(Eleve2, H(10, 30), H(11, 0));
  const TCardinalDynArray attendus{chevauche, dedans, alafin};
  EXPECT_EQ(TPassageInfirmerie::ListePassagesInfirmerieDEleve(Eleve1, debut, fin), attendus);
  EXPECT_EQ(TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(Eleve1, debut, fin), 3u);
  // The open visit is neither listed nor counted, whatever the period.
  EXPECT_TRUE(TPassageInfirmerie::ListePassagesInfirmerieDEleve(Eleve1, H(11, 10), H(11, 50)).empty());
  EXPECT_EQ(TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(Eleve1, H(11, 0), H(11, 0)), 0u);
  EXPECT_EQ(TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(Eleve1, 0, H(23, 0)), 5u);
}

TEST_F(PassagesInfirmerie, AVisitIsFoundByItsStudentAndExactDeparture) {
  const Cardinal n = Passage(Eleve1, H(10, 5), H(10, 20));
  TypePassageInfirmerie cle;
  cle.NumeroEleve = Eleve1;
  cle.HeureDepart = H(10, 5);
  EXPECT_EQ(TPassageInfirmerie::GetArticleNumero(cle), n);
  EXPECT_EQ(TPassageInfirmerie::GetArticleNumero(0, cle), n);
  cle.HeureDepart = H(10, 6);
  EXPECT_EQ(TPassageInfirmerie::GetArticleNumero(cle), 0u);
  cle.NumeroEleve = Eleve2;
  cle.HeureDepart = H(10, 5);
  EXPECT_EQ(TPassageInfirmerie::GetArticleNumero(cle), 0u);
}

TEST_F(PassagesInfirmerie, TheOtherTextsReadTheReferencedRows) {
  const Cardinal classe = Classe(u"6A");
  Appartenance(classe, Eleve1, essai::kPremiere, essai::D(2026, 10, 14));
  const Cardinal toux = Symptome(u"Toux"), soins = Acte(u"Soins");
  const Cardinal n = Passage(Eleve1, H(15, 0), H(15, 20), [&](TypePassageInfirmerie& p) {
    p.NumeroAccompagnateur = Eleve2;
    p.NumeroSymptomeMedical = toux;
    p.NumeroActeMedical = soins;
    p.Commentaire = u"Chute\r\ndans la cour";
  });
  const Cardinal seul = Passage(Eleve1, H(16, 0), 0);
  const Cardinal autre = Passage(Eleve2, H(16, 0), H(16, 5));
  // A membership ending on the visit's day still names the class.
  EXPECT_EQ(C::StrClasse(n), u"6A");
  EXPECT_EQ(C::StrClasse(seul), u"6A");
  EXPECT_EQ(C::StrClasse(autre), u"");
  for (auto mode : {TypeModeNomEtPrenom::MNP_Nom_Prenom, TypeModeNomEtPrenom::MNP_Prenom}) {
    EXPECT_EQ(C::StrEleve(n, mode), StrNomEtPrenomEleveSelonMode(Eleve1, mode));
    EXPECT_EQ(C::StrAccompagnateur(n, mode), StrNomEtPrenomEleveSelonMode(Eleve2, mode));
    EXPECT_EQ(C::StrAccompagnateur(seul, mode), u"");
  }
  EXPECT_FALSE(C::StrEleve(n, TypeModeNomEtPrenom::MNP_Nom_Prenom).empty());
  EXPECT_EQ(C::StrSymptome(n), u"Toux");
  EXPECT_EQ(C::StrActe(n), u"Soins");
  EXPECT_EQ(C::StrSymptome(seul), u"");
  EXPECT_EQ(C::StrActe(seul), u"");
  EXPECT_EQ(C::StrCommentaire(n, true), u"Chute\r\ndans la cour");
  EXPECT_EQ(C::StrCommentaire(n, false), u"Chute dans la cour");
}

TEST_F(PassagesInfirmerie, TheWalkOfADayVisitsThatDaysDeparturesInOrderAndRestoresTheCursor) {
  auto* t = Base->XiPassageInfirmerie();
  const Cardinal tard = Passage(Eleve1, H(15, 0, 14), H(15, 10, 14));
  const Cardinal tot = Passage(Eleve1, H(0, 0, 14), H(0, 10, 14));
  Passage(Eleve1, H(23, 59, 13), H(0, 5, 14));  // left the day before
  Passage(Eleve1, H(0, 0, 15), 0);              // the next day
  const Cardinal ouvert = Passage(Eleve1, H(16, 0, 14), 0);
  Passage(Eleve2, H(10, 0, 14), H(10, 5, 14));
  t->AccederParNumero(tard);
  std::vector<Cardinal> vus;
  const bool arrete = ParcourirPassagesInfirmerieEleveDuJour(Eleve1, [&] {
    vus.push_back(t->NumArticleCourant);
    EXPECT_EQ(t->ArticleCourant.NumeroEleve, Eleve1);
    return false;
  }, H(12, 0, 14));
  EXPECT_FALSE(arrete);
  EXPECT_EQ(vus, (std::vector<Cardinal>{tot, tard, ouvert}));
  EXPECT_EQ(t->NumArticleCourant, tard);

  vus.clear();
  EXPECT_TRUE(ParcourirPassagesInfirmerieEleveDuJour(Eleve1, [&] {
    vus.push_back(t->NumArticleCourant);
    return true;
  }, H(0, 0, 14)));
  EXPECT_EQ(vus, (std::vector<Cardinal>{tot}));

  vus.clear();
  Base->XiEleve()->AccederParNumero(Eleve2);
  EXPECT_FALSE(ParcourirPassagesInfirmerieEleveCourantDuJour([&] {
    vus.push_back(t->NumArticleCourant);
    return false;
  }, H(8, 0, 14)));
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(t->Get(vus[0]).NumeroEleve, Eleve2);
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, Eleve2);
}

TEST_F(PassagesInfirmerie, ActsAreFoundByTheirExactLabelAndWalkedInLabelOrder) {
  const Cardinal soins = Acte(u"Soins"), repos = Acte(u"Repos"), appel = Acte(u"Appel des parents");
  TypeActeMedical cle;
  cle.Libelle = u"Repos";
  EXPECT_EQ(TActeMedical::GetArticleNumero(cle), repos);
  EXPECT_EQ(TActeMedical::GetArticleNumero(0, cle), repos);
  EXPECT_FALSE(TActeMedical::EstUnArticleParDefaut(cle));
  EXPECT_FALSE(TActeMedical::EstUnArticleParDefaut(repos));
  cle.Libelle = u"REPOS";  // the index finds it, the label as stored does not match
  EXPECT_EQ(TActeMedical::GetArticleNumero(cle), 0u);
  cle.Libelle = u"Bandage";
  EXPECT_EQ(TActeMedical::GetArticleNumero(cle), 0u);
  EXPECT_EQ(TActeMedical::StrLibelle(soins), u"Soins");
  EXPECT_EQ(TActeMedical::StrLibelle(0), u"");
  EXPECT_EQ(TActeMedical::StrLibelle(soins + 10), u"");

  const auto lire = [](const model::shared::TypeChaineCourte40& ADepuis) {
    TypeIterActeMedical it;
    std::vector<Cardinal> r;
    if (!it.Initialiser(ADepuis)) return r;
    TypeActeMedical a;
    Cardinal n = 0;
    while (it.LireCourant(a, n)) {
      EXPECT_EQ(TActeMedical::StrLibelle(n), a.Libelle.VersChaine());
      r.push_back(n);
    }
    EXPECT_EQ(n, 0u);
    return r;
  };
  using L = model::shared::TypeChaineCourte40;
  EXPECT_EQ(lire(L()), (std::vector<Cardinal>{appel, repos, soins}));
  EXPECT_EQ(lire(L(u"R")), (std::vector<Cardinal>{repos, soins}));
  EXPECT_EQ(lire(L(u"T")), (std::vector<Cardinal>{}));
}

TEST_F(PassagesInfirmerie, ASymptomsLabelIsItsTextAndEmptyForNone) {
  const Cardinal s = Symptome(u"Fi\u00E8vre");
  EXPECT_EQ(TSymptomeMedical::StrLibelle(s), u"Fi\u00E8vre");
  EXPECT_EQ(TSymptomeMedical::StrLibelle(0), u"");
  EXPECT_EQ(TSymptomeMedical::StrLibelle(s + 1), u"");
}

}  // namespace
}  // namespace business::people::vlq_passage_infirmerie_test
