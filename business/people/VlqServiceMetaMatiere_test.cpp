#include "business/people/VlqServiceMetaMatiere.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"

namespace business::people::vlq_service_meta_matiere_test {
namespace {

using essai::Ligne;
using V = std::vector<Cardinal>;

// Sciences (physics, chemistry) and maths over 6th and 5th form, one teacher
// for all but 5A's chemistry.
class ServicesMetaMatiere : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    essai::TFixtureBase::SetUp();
    sciences = Ligne(Base->XiMetaMatiere(), [](model::shared::TypeMetaMatiere& m) { m.Libelle = u"Sciences"; });
    const Cardinal physique = Matiere(u"Physique", sciences), chimie = Matiere(u"Chimie", sciences);
    const Cardinal maths = Matiere(u"Maths", 0);
    n6 = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"6EME"; });
    n5 = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"5EME"; });
    const Cardinal c6 = ClasseDuNiveau(u"6A", n6), c5 = ClasseDuNiveau(u"5A", n5);
    prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Prof"; });
    autre = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Autre"; });
    phys6 = Service(physique, c6, prof);
    phys5 = Service(physique, c5, prof);
    chim6 = Service(chimie, c6, prof);
    chim5 = Service(chimie, c5, autre);
    maths6 = Service(maths, c6, prof);
  }
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ALibelle.substr(0, 3);
      m.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal ClasseDuNiveau(const String& ANom, Cardinal ANiveau) {
    return Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(ANom);
      c.NumeroNiveau = ANiveau;
    });
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal AProfesseur) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroProfesseur = AProfesseur;
    });
  }
  template <class F>
  V Vus(F&& AParcourir) {
    V r;
    EXPECT_FALSE(AParcourir([&] {
      r.push_back(Base->XiService()->NumArticleCourant);
      return false;
    }));
    return r;
  }
  Cardinal sciences = 0, n6 = 0, n5 = 0, prof = 0, autre = 0;
  Cardinal phys6 = 0, phys5 = 0, chim6 = 0, chim5 = 0, maths6 = 0;
};

TEST_F(ServicesMetaMatiere, ServicesOfALevelsMetaSubject) {
  auto* relations = Base->XiRelationNiveauMetaMatiere();
  const Cardinal r6 = Ligne(relations, [&](model::assessment::TypeRelationNiveauMetaMatiere& r) {
    r.NumeroNiveau = n6;
    r.NumeroMetaMatiere = sciences;
  });
  const Cardinal r5 = Ligne(relations, [&](model::assessment::TypeRelationNiveauMetaMatiere& r) {
    r.NumeroNiveau = n5;
    r.NumeroMetaMatiere = sciences;
  });
  Base->XiService()->AccederParNumero(maths6);
  Base->XiMetaMatiere()->AccederParNumero(0);
  relations->AccederParNumero(r6);
  EXPECT_EQ(Vus(ParcourirServicesDeLaRelationNiveauMetaMatiereCourante), (V{phys6, chim6}));
  relations->AccederParNumero(r5);
  EXPECT_EQ(Vus(ParcourirServicesDeLaRelationNiveauMetaMatiereCourante), (V{phys5, chim5}));
  EXPECT_TRUE(ParcourirServicesDeLaRelationNiveauMetaMatiereCourante([] { return true; }));
  EXPECT_THROW(ParcourirServicesDeLaRelationNiveauMetaMatiereCourante([]() -> bool { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(Base->XiService()->NumArticleCourant, maths6);
  EXPECT_EQ(Base->XiMetaMatiere()->NumArticleCourant, 0u);
  relations->AccederParNumero(0);
  EXPECT_TRUE(Vus(ParcourirServicesDeLaRelationNiveauMetaMatiereCourante).empty());
}

TEST_F(ServicesMetaMatiere, ServicesOfATeachersMetaSubject) {
  auto* relations = Base->XiRelationProfMetaMatiere();
  const auto relation = [&](Cardinal AProfesseur, Cardinal ANiveau) {
    return Ligne(relations, [&](model::assessment::TypeRelationProfMetaMatiere& r) {
      r.NumeroProfesseur = AProfesseur;
      r.NumeroNiveau = ANiveau;
      r.NumeroMetaMatiere = sciences;
    });
  };
  const Cardinal p5 = relation(prof, n5), a5 = relation(autre, n5), a6 = relation(autre, n6);
  Base->XiService()->AccederParNumero(phys5);
  relations->AccederParNumero(p5);
  EXPECT_EQ(Vus(ParcourirServicesDeLaRelationProfMetaMatiereCourante), (V{phys5}));
  relations->AccederParNumero(a5);
  EXPECT_EQ(Vus(ParcourirServicesDeLaRelationProfMetaMatiereCourante), (V{chim5}));
  relations->AccederParNumero(a6);
  EXPECT_TRUE(Vus(ParcourirServicesDeLaRelationProfMetaMatiereCourante).empty());
  relations->AccederParNumero(p5);
  EXPECT_THROW(ParcourirServicesDeLaRelationProfMetaMatiereCourante([]() -> bool { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(Base->XiService()->NumArticleCourant, phys5);
}

}  // namespace
}  // namespace business::people::vlq_service_meta_matiere_test
