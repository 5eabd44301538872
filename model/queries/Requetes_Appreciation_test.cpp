// The longest appraisal of each kind: which rows count for which size, and
// lengths in UTF-16 code units.
#include "model/queries/Requetes_Appreciation.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiVisu_test.h"
#include "model/queries/Requetes_AppreciationAnnuelle.h"
#include "model/queries/Requetes_AppreciationGenerique.h"

namespace model::queries::appreciation_test {
namespace {

namespace as = model::assessment;
using essai::Ligne;
using core::Cardinal;
using core::Integer;
using core::String;
using G = as::TypeGenreFamilleGenerique;

class AppraisalSizes : public essai::TBaseVisu {
 protected:
  void Appreciation(Cardinal AService, Cardinal ARang, const String& ATexte) {
    Ligne(Base->XiAppreciation(), [&](as::TypeAppreciation& a) {
      a.NumeroClasse = 1;
      a.NumeroEleve = ++FEleve;  // one row per student: the unique key never clashes
      a.NumeroService = AService;
      a.Rang = ARang;
      a.Intitule = ATexte;
    });
  }
  struct TTailles {
    Cardinal Conseil, CPE, Prof, ReleveGenerale, ReleveProf;
    friend bool operator==(const TTailles&, const TTailles&) = default;
  };
  TTailles Tailles() const {
    const TRequetesAppreciation& q = *Base->requetesAppreciation();
    return {q.TailleMaxPlusGrandeAppreciationBulletinConseil(), q.TailleMaxPlusGrandeAppreciationBulletinCPE(),
            q.TailleMaxPlusGrandeAppreciationBulletinProf(), q.TailleMaxPlusGrandeAppreciationReleveGenerale(),
            q.TailleMaxPlusGrandeAppreciationReleveProf()};
  }
  Cardinal FEleve = 0;
};

TEST_F(AppraisalSizes, EachKindCountsItsOwnRows) {
  EXPECT_EQ(Tailles(), (TTailles{0, 0, 0, 0, 0}));
  Appreciation(0, 7, u"cpe....");   // 7: the counsellor's, not the council's
  Appreciation(0, 8, String(40, u'x'));  // rank 8 with no service: neither
  EXPECT_EQ(Tailles(), (TTailles{0, 7, 0, 0, 0}));
  Appreciation(0, 1, u"c1");
  Appreciation(0, 6, u"conseil6");
  Appreciation(3, 2, u"prof");
  Appreciation(3, 9, u"prof rang 9");
  Appreciation(0, 0, u"releve");
  Appreciation(4, 0, u"releve du prof");
  EXPECT_EQ(Tailles(), (TTailles{8, 7, 11, 6, 14}));
}

TEST_F(AppraisalSizes, LengthsAreInUtf16CodeUnits) {
  Appreciation(0, 1, u"\u00E9t\u00E9");      // "été": 3
  Appreciation(0, 0, u"\U0001F600a");        // a surrogate pair and one letter: 3
  EXPECT_EQ(Tailles(), (TTailles{3, 0, 0, 3, 0}));
}

TEST_F(AppraisalSizes, YearlyAppraisalsOverallOrOfAService) {
  const TRequetesAppreciationAnnuelle& q = *Base->requetesAppreciationAnnuelle();
  EXPECT_EQ(q.TailleMaxPlusGrandeAppreciationAnnuelleGenerale(), 0u);
  EXPECT_EQ(q.TailleMaxPlusGrandeAppreciationAnnuelleProf(), 0u);
  Cardinal eleve = 0;
  const struct {
    Cardinal Service;
    const char16_t* Texte;
  } lignes[] = {{0, u"g\u00E9n\u00E9"}, {0, u"ab"}, {5, u"prof"}, {6, u"prof plus"}};
  for (const auto& l : lignes)
    Ligne(Base->XiAppreciationAnnuelle(), [&](as::TypeAppreciationAnnuelle& a) {
      a.NumeroEleve = ++eleve;
      a.NumeroNiveau = 1;
      a.NumeroService = l.Service;
      a.Libelle = l.Texte;
    });
  EXPECT_EQ(q.TailleMaxPlusGrandeAppreciationAnnuelleGenerale(), 4u);
  EXPECT_EQ(q.TailleMaxPlusGrandeAppreciationAnnuelleProf(), 9u);
}

TEST_F(AppraisalSizes, ReadyMadeTextsCountByTheirFamilysKind) {
  const TRequetesAppreciationGenerique& q = *Base->requetesAppreciationGenerique();
  const auto tailles = [&] {
    return std::vector<Cardinal>{q.TailleMaxPlusGrandeAppreciationGeneriqueBulletinConseil(),
                                 q.TailleMaxPlusGrandeAppreciationGeneriqueBulletinCPE(),
                                 q.TailleMaxPlusGrandeAppreciationGeneriqueBulletinProf(),
                                 q.TailleMaxPlusGrandeAppreciationGeneriqueBilanGeneral()};
  };
  EXPECT_EQ(tailles(), (std::vector<Cardinal>{0, 0, 0, 0}));
  const auto famille = [&](G AGenre) {
    return Ligne(Base->XiFamilleGenerique(), [&](as::TypeFamilleGenerique& f) {
      f.Genre = AGenre;
      f.Libelle = String(1, static_cast<char16_t>(u'a' + static_cast<int>(AGenre)));
    });
  };
  const auto texte = [&](Cardinal AFamille, const String& ALibelle) {
    Ligne(Base->XiAppreciationGenerique(), [&](as::TypeAppreciationGenerique& a) {
      a.NumeroFamilleGenerique = AFamille;
      a.Libelle = ALibelle;
    });
  };
  texte(famille(G::Decision), u"decision");
  texte(famille(G::Assiduite), u"assiduite plus longue");
  texte(famille(G::CPE), u"cpe");
  texte(famille(G::Progression), u"progres");
  texte(famille(G::Conseil), u"conseil");
  texte(famille(G::FG_Annuelle), u"bilan");
  // A family deleted under its texts: they serve no kind.
  texte(9999, String(50, u'z'));
  EXPECT_EQ(tailles(), (std::vector<Cardinal>{21, 3, 7, 5}));
}

}  // namespace
}  // namespace model::queries::appreciation_test
