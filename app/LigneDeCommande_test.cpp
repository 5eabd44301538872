#include "app/LigneDeCommande.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace app {
namespace {

using A = TypeActionLigneDeCommande;

TCmdLine Ligne(std::initializer_list<const char16_t*> args) {
  std::vector<core::String> v;
  for (auto a : args) v.emplace_back(a);
  return TCmdLine(std::move(v));
}

TEST(LigneDeCommande, SwitchesAndTheirValues) {
  const TCmdLine l = Ligne({u"/Install", u"-adrsrv", u"h", u"--portsrv", u"49200", u"-x", u"--", u"-y", u"v"});
  core::String v;
  EXPECT_TRUE(l.ValeurParam(u"install", v));
  EXPECT_TRUE(v.empty());  // "-adrsrv" is a switch, not a value
  EXPECT_TRUE(l.ValeurParam(u"ADRSRV", v));
  EXPECT_EQ(v, u"h");
  EXPECT_TRUE(l.ValeurParam(u"portsrv", v));
  EXPECT_EQ(v, u"49200");
  EXPECT_TRUE(l.ValeurParam(u"x", v));
  EXPECT_TRUE(v.empty());  // "--" ends the switches: it is no value either
  EXPECT_FALSE(l.ValeurParam(u"y", v));
  EXPECT_EQ(l.ArgumentsLibres({u"adrsrv", u"portsrv"}), (std::vector<core::String>{u"-y", u"v"}));
  EXPECT_FALSE(TCmdLine::NomSwitch(u"-"));
  EXPECT_FALSE(TCmdLine::NomSwitch(u"--"));
  EXPECT_FALSE(TCmdLine::NomSwitch(u"a"));
  EXPECT_EQ(TCmdLine::NomSwitch(u"--once"), u"once");
}

TEST(LigneDeCommande, ActionsAndUsageErrors) {
  struct Cas {
    std::initializer_list<const char16_t*> args;
    A action;
    const char16_t* adresse;  // expected address, or nullptr for none
    const char16_t* port;
    const char16_t* erreur;  // a fragment of the message for usage errors
  };
  const Cas cas[] = {
      {{}, A::ALC_Lancer, nullptr, nullptr, nullptr},
      {{u"-install", u"-adrsrv", u"h", u"-portsrv", u"49200"}, A::ALC_Installer, u"h", u"49200", nullptr},
      {{u"/uninstall"}, A::ALC_Desinstaller, nullptr, nullptr, nullptr},
      {{u"a", u"49200"}, A::ALC_Lancer, u"a", u"49200", nullptr},
      {{u"-svc"}, A::ALC_Service, nullptr, nullptr, nullptr},
      {{u"a", u"49200", u"-autologin"}, A::ALC_Lancer, u"a", u"49200", nullptr},
      {{u"svc-host", u"49200", u"/svc"}, A::ALC_Service, u"svc-host", u"49200", nullptr},
      {{u"--", u"-x"}, A::ALC_Erreur, nullptr, nullptr, u"deux arguments attendus"},
      {{u"--", u"a", u"1"}, A::ALC_Lancer, u"a", u"1", nullptr},
      {{u"-install", u"-adrsrv"}, A::ALC_Erreur, nullptr, nullptr, u"-adrsrv attend une valeur"},
      {{u"-install", u"-adrsrv", u"-portsrv", u"1"}, A::ALC_Erreur, nullptr, nullptr, u"-adrsrv attend une valeur"},
      {{u"-install", u"-portsrv", u"70000"}, A::ALC_Erreur, nullptr, nullptr, u"port invalide"},
      {{u"a", u"b"}, A::ALC_Erreur, nullptr, nullptr, u"port invalide : b"},
      {{u"a"}, A::ALC_Erreur, nullptr, nullptr, u"deux arguments attendus"},
      {{u"a", u"1", u"c"}, A::ALC_Erreur, nullptr, nullptr, u"deux arguments attendus"},
      {{u"-inconnu"}, A::ALC_Erreur, nullptr, nullptr, u"option inconnue : -inconnu"},
      {{u"-install", u"-uninstall"}, A::ALC_Erreur, nullptr, nullptr, u"s'excluent"},
      {{u"-adrsrv", u"h"}, A::ALC_Erreur, nullptr, nullptr, u"vont avec -install"},
      {{u"-install", u"extra"}, A::ALC_Erreur, nullptr, nullptr, u"argument inattendu"},
      // The stored block holds 12 characters: a longer password is refused, never cut.
      {{u"-install", u"-sprpass", u"ABCDEFGHIJKL"}, A::ALC_Installer, nullptr, nullptr, nullptr},
      {{u"-install", u"-sprpass", u"ABCDEFGHIJKLM"}, A::ALC_Erreur, nullptr, nullptr, u"12 caract\u00E8res au plus"},
  };
  for (const auto& c : cas) {
    const TCmdLine l = Ligne(c.args);
    std::string texte;
    for (const auto& a : l.Arguments()) texte += platform::U8(a) + " ";
    const TypeLigneDeCommande r = AnalyserLigneDeCommande(l);
    EXPECT_EQ(r.Action, c.action) << texte << platform::U8(r.Erreur);
    if (c.erreur) {
      EXPECT_NE(r.Erreur.find(c.erreur), core::String::npos) << texte << platform::U8(r.Erreur);
      continue;
    }
    EXPECT_TRUE(r.Erreur.empty()) << texte;
    EXPECT_EQ(r.AdresseServeur.has_value(), c.adresse != nullptr) << texte;
    EXPECT_EQ(r.PortServeur.has_value(), c.port != nullptr) << texte;
    if (c.adresse && r.AdresseServeur) {
      EXPECT_EQ(*r.AdresseServeur, c.adresse) << texte;
    }
    if (c.port && r.PortServeur) {
      EXPECT_EQ(*r.PortServeur, c.port) << texte;
    }
  }
}

TEST(LigneDeCommande, InstallCarriesEveryServiceSetting) {
  const auto r =
      AnalyserLigneDeCommande(Ligne({u"-install", u"-sprpass", u"secret", u"-adrsrv", u"10.0.0.1", u"-portsrv",
                                     u"49200", u"-portsoap", u"8001", u"-traceapplication", u"2"}));
  ASSERT_EQ(r.Action, A::ALC_Installer);
  EXPECT_EQ(r.MotDePasseSPR, u"secret");
  EXPECT_EQ(r.PortSoap, u"8001");
  EXPECT_EQ(r.TraceApplication, u"2");
  const auto o = AnalyserLigneDeCommande(Ligne({u"--once", u"-donnees", u"/var/lib/q"}));
  EXPECT_EQ(o.Action, A::ALC_Lancer);
  EXPECT_TRUE(o.UnSeulTour);
  EXPECT_EQ(o.RepertoireDonnees, u"/var/lib/q");
}

}  // namespace
}  // namespace app
