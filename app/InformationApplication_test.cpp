#include "app/InformationApplication.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace app {
namespace {

TEST(InformationApplication, ComparisonsWithExplicitNumbersByDepth) {
  const core::TypeVersion v = core::TypeVersion(12, 0, 3, 7);
  struct Cas { core::Cardinal a, b, c, d; core::Integer profondeur; bool inferieur, egal; };
  const Cas cas[] = {
      {13, 0, 0, 0, 0, true, false},  {12, 0, 0, 0, 0, false, true}, {12, 0, 4, 0, 1, false, true},
      {12, 0, 4, 0, 2, true, false},  {12, 0, 3, 8, 2, false, true}, {12, 0, 3, 8, 3, true, false},
      {12, 0, 3, 7, 3, false, true},  {11, 9, 9, 9, 3, false, false}, {12, 0, 3, 8, 9, true, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(InferieurAVersion(v, c.a, c.b, c.c, c.d, c.profondeur), c.inferieur) << c.a << c.b << c.c << c.d << c.profondeur;
    EXPECT_EQ(EgalAVersion(v, c.a, c.b, c.c, c.d, c.profondeur), c.egal) << c.a << c.b << c.c << c.d << c.profondeur;
  }
  EXPECT_FALSE(InferieurANumeros(v, 99, 0, 0, 0, 0));  // nothing compared
  EXPECT_TRUE(InferieurANumeros(v, 12, 0, 4, 0, 3));
  EXPECT_FALSE(InferieurANumeros(v, 12, 0, 4, 0, 2));
}

TEST(InformationApplication, ProgramVersionIsAtLeastTheCurrentStoredLayouts) {
  // A base written below 12.0 would be read back through the old layouts.
  EXPECT_EQ(VersionProgramme().VersChaine(4, false), u"12.0.0.17");
  EXPECT_FALSE(VersionProgramme().InferieurA(core::TypeVersion(12), 4));
}

TEST(InformationApplication, VersionTexts) {
  auto info = core::CreerRef<TInformationApplicationJq>();
  struct Cas { core::TypeVersion v; bool exe, annee, vs; core::Integer niveau; const char16_t* attendu; };
  const Cas cas[] = {
      {core::TypeVersion(8, 2, 1, 0), false, false, false, 1, u"Velmare 8"},
      {core::TypeVersion(8, 2, 1, 0), true, false, false, 3, u"Velmare .net 8.2.1"},
      {core::TypeVersion(12, 0, 5, 3), true, true, false, 4, u"Velmare .net 2010 - 0.5.3"},
      {core::TypeVersion(13, 1, 0, 0), false, true, true, 2, u"Velmare VS  2011 - 1"},
      {core::TypeVersion(10, 0, 0, 0), true, false, false, 1, u"Velmare .net"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(info->VersionEnChaine(c.v, c.exe, c.annee, c.vs, c.niveau), c.attendu) << platform::U8(c.attendu);
  EXPECT_EQ(ChaineVersionApplication(core::TypeVersion(12, 0, 5, 3)), u"InstVelmareClient120" u"0503.exe");
  EXPECT_EQ(UrlManuelEnseignant(core::TypeVersion(12, 0, 5, 3)),
            u"https://www.velmare.example/telechargement.php?doc=brisquet&version=12.0.5.3");
  EXPECT_EQ(info->FIDNomComposant, u"ROZOZUVA");
  EXPECT_EQ(info->GetVersionEnChaine(4), VersionProgramme().VersChaine(4, false));
  EXPECT_TRUE(core::Interroger<IInformationApplicationJq>(static_cast<IInformationApplication*>(info.Get())));
}

}  // namespace
}  // namespace app
