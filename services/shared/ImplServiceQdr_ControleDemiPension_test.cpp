// The kitchen's daily check: each operation given a meal writes that meal
// alone, the lock change replaces the row's time, one check per date.
#include "services/shared/ImplServiceQdr_ControleDemiPension.h"

#include <algorithm>

#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "services/shared/EssaiListes_test.h"
#include "services/shared/ImplServiceQdr_MotifDeSortie.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_controle_demi_pension_test {
namespace {

using sh::TypeControleDemiPension;
using G = mc::TypeGenreRepasEleve;
using core::TDateTime;

constexpr G kMidi = static_cast<G>(0);
constexpr G kSoir = static_cast<G>(1);

class TControles : public TEssaiListes {
 protected:
  TControles() {
    Persister(Net, Base.get(), Base->XiControleDemiPension(), u"ControleDemiPension");
    Controles = CreerService<TServiceControleDemiPension>(&Liste, Base.get(), &Net).Get();
  }
  // A check of the date: lunch 100 registered, 90 to prepare, 2 extra, 80
  // served, 1 extra; dinner 40, 35, 3, 30, 4; locked at noon.
  Cardinal Controle(TDateTime ADate) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Controles->Creer(ADate, ADate + 0.3, false, kMidi, 100, 90, 2, 80, 1, n)));
    auto c = Lu(n);
    c.Verrouille[1] = true;
    c.NombreInscrits[1] = 40;
    c.NombreRepasAPreparer[1] = 35;
    c.NombreRepasAPreparerSup[1] = 3;
    c.NombreRepasServis[1] = 30;
    c.NombreRepasServisSup[1] = 4;
    c.NombreAbsentsPrevus[1] = 5;
    Base->XiControleDemiPension()->ModifierCS(n, c);
    return n;
  }
  TypeControleDemiPension Lu(Cardinal ANumero) { return Base->XiControleDemiPension()->Get(ANumero); }
  // Every per-meal entry of the meal, in field order.
  static std::vector<Cardinal> Repas(const TypeControleDemiPension& c, int r) {
    return {c.Verrouille[r] ? 1u : 0u,        c.NombreInscrits[r],    c.NombreAbsentsPrevus[r],
            c.NombreRepasAPreparer[r],        c.NombreRepasAPreparerSup[r], c.NombreRepasServis[r],
            c.NombreRepasServisSup[r]};
  }

  TServiceControleDemiPension* Controles = nullptr;
  const TDateTime Jour = 46300;
};

TEST_F(TControles, ACreationWritesItsDateTimeAndOneMeal) {
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Controles->Creer(Jour, Jour + 0.45, true, kSoir, 40, 35, 3, 30, 4, n)));
  ASSERT_NE(n, 0u);
  const TypeControleDemiPension& c = Lu(n);
  EXPECT_EQ(c.Date, Jour);
  EXPECT_EQ(c.Heure, Jour + 0.45);
  EXPECT_EQ(Repas(c, 1), (std::vector<Cardinal>{1, 40, 0, 35, 3, 30, 4}));
  EXPECT_EQ(Repas(c, 0), (std::vector<Cardinal>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Base->XiControleDemiPension()->NumeroArticleDeDate(Jour), n);
}

TEST_F(TControles, ASecondCheckForACountedDateIsRefused) {
  const Cardinal n = Controle(Jour);
  Cardinal second = 0;
  try {
    core::IgnorerResultat(Controles->Creer(Jour, Jour + 0.5, false, kSoir, 1, 1, 1, 1, 1, second), u"it raises");
  } catch (...) {
  }
  EXPECT_EQ(second, 0u);
  EXPECT_EQ(Base->XiControleDemiPension()->NombreArticles(), 1u);
  EXPECT_EQ(Repas(Lu(n), 1), (std::vector<Cardinal>{1, 40, 5, 35, 3, 30, 4})) << "the counted check is left alone";
}

TEST_F(TControles, EachCountChangeWritesItsMealAlone) {
  using TChangement = std::function<TRef<core::IResultat>(Cardinal)>;
  struct Cas {
    const char* Nom;
    TChangement Changer;
    std::vector<Cardinal> Soir;
  };
  const Cas cas[] = {
      {"served",
       [&](Cardinal n) { return Controles->ModifierNombreRepasServisDemiPension(n, 12, kSoir); },
       {1, 40, 5, 35, 3, 12, 4}},
      {"to prepare",
       [&](Cardinal n) { return Controles->ModifierNombreRepasAPreparerDemiPension(n, 12, kSoir); },
       {1, 40, 5, 12, 3, 30, 4}},
      {"extra to prepare",
       [&](Cardinal n) { return Controles->ModifierNombreRepasAPreparerSupDemiPension(n, 12, kSoir); },
       {1, 40, 5, 35, 12, 30, 4}},
      {"extra served",
       [&](Cardinal n) { return Controles->ModifierNombreRepasServisSupDemiPension(n, 12, kSoir); },
       {1, 40, 5, 35, 3, 30, 12}},
      {"the five counts",
       [&](Cardinal n) { return Controles->Modifier(n, kSoir, 41, 6, 36, 31, 5); },
       {1, 41, 6, 36, 3, 31, 5}},
  };
  TDateTime date = Jour;
  for (const Cas& c : cas) {
    const Cardinal n = Controle(date += 1);
    const TypeControleDemiPension avant = Lu(n);
    EXPECT_TRUE(core::essai::SansErreur(c.Changer(n))) << c.Nom;
    EXPECT_EQ(Repas(Lu(n), 1), c.Soir) << c.Nom;
    EXPECT_EQ(Repas(Lu(n), 0), Repas(avant, 0)) << c.Nom << ": the lunch entries are left alone";
    EXPECT_EQ(Lu(n).Heure, avant.Heure) << c.Nom;
  }
}

TEST_F(TControles, TheLockChangeAlsoReplacesTheRowsTime) {
  const Cardinal n = Controle(Jour);
  ASSERT_TRUE(
      core::essai::SansErreur(Controles->ModifierVerrouillageDemiPension(n, true, kMidi, Jour + 0.55, 101, 91, 81)));
  EXPECT_EQ(Repas(Lu(n), 0), (std::vector<Cardinal>{1, 101, 0, 91, 2, 81, 1}));
  EXPECT_EQ(Lu(n).Heure, Jour + 0.55);
  EXPECT_EQ(Repas(Lu(n), 1), (std::vector<Cardinal>{1, 40, 5, 35, 3, 30, 4}));
}

TEST_F(TControles, AMissingRowOrAMealThatIsNoneIsRefusedAndChangesNothing) {
  const Cardinal n = Controle(Jour);
  const TypeControleDemiPension avant = Lu(n);
  EXPECT_THROW(core::IgnorerResultat(Controles->ModifierNombreRepasServisDemiPension(n + 7, 1, kMidi), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Controles->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_ANY_THROW(
      core::IgnorerResultat(Controles->ModifierNombreRepasServisDemiPension(n, 1, static_cast<G>(2)), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Controles->Modifier(n, static_cast<G>(5), 1, 1, 1, 1, 1), u"it raises"));
  Cardinal cree = 0;
  EXPECT_ANY_THROW(core::IgnorerResultat(Controles->Creer(Jour + 1, 0, false, static_cast<G>(2), 1, 1, 1, 1, 1, cree),
                                         u"it raises"));
  EXPECT_EQ(Base->XiControleDemiPension()->NombreArticles(), 1u);
  EXPECT_EQ(Repas(Lu(n), 0), Repas(avant, 0));
  EXPECT_EQ(Repas(Lu(n), 1), Repas(avant, 1));

  ASSERT_TRUE(core::essai::SansErreur(Controles->Supprimer(n)));
  EXPECT_FALSE(Base->XiControleDemiPension()->Existe(n));
  EXPECT_THROW(core::IgnorerResultat(Controles->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
}

// With the reasons for leaving, whose service came with it.
TEST_F(TControles, TheSharedRegistryCreatesBothServices) {
  Persister(Net, Base.get(), Base->XiMotifDeSortie(), u"MotifDeSortie");
  const std::vector<String> noms{u"TServiceControleDemiPension", u"TServiceMotifDeSortie"};
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const String& n : noms) EXPECT_NE(std::find(crees.begin(), crees.end(), n), crees.end());
  objectdb::TListeProxiesServicesInvocables liste{false};
  for (const TEntreeRegistre& e : ServicesLocauxQdr())
    if (std::find(noms.begin(), noms.end(), String(e.Classe)) != noms.end()) e.Creer(&liste, Base.get(), &Net);
  EXPECT_TRUE(dynamic_cast<TServiceControleDemiPension*>(mc::Acceder<mc::IServiceControleDemiPension>(liste).Get()));
  EXPECT_TRUE(dynamic_cast<TServiceMotifDeSortie*>(mc::Acceder<mc::IServiceMotifDeSortie>(liste).Get()));
  liste.Vider();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_controle_demi_pension_test
