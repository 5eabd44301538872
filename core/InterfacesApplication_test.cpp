#include "core/InterfacesApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "core/DictionnaireExtensions.h"
#include "core/Resultat.h"
#include "platform/GardeSortie.h"

namespace core {
namespace {

class JournauxFactices : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  JournauxFactices() : TObjetInterfacable(true) {}
  void AjouterEvenement(StringView s, StringView p, Integer n, StringView d, StringView t) override {
    FRecus.push_back(String(s) + u"|" + String(p) + u"|" + String(1, static_cast<char16_t>(u'0' + n)) + u"|" +
                     String(d) + u"|" + String(t));
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  std::vector<String> FRecus;

 protected:
  bool GetInterfacePropre(const TGUID& iid, void** o) override {
    return Offrir<IJournauxEvenements>(this, iid, o) || TObjetInterfacable::GetInterfacePropre(iid, o);
  }
};

class InterdictionReseau : public TModeCommitApplication {
 public:
  bool ModificationsReseauInterdites() override { return true; }
};

TEST(InterfacesApplication, AccessorsAnswerNilOrTheRegisteredExtension) {
  EXPECT_FALSE(GetInformationApplication());
  EXPECT_FALSE(GetJournauxEvenements());
  EXPECT_FALSE(ModificationsReseauInterdites());
  AjouterEvenementJournaux(u"Base", kPrioriteAnomalie, 1, u"rien", u"perdu");  // nobody listens: no effect

  TRef<JournauxFactices> j = CreerRef<JournauxFactices>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, static_cast<IJournauxEvenements*>(j.Get()));
  AjouterEvenementJournaux(u"Base", kPrioriteAnomalie, 1, u"Erreur \u00E9criture fichier", u"Flush en erreur");
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  ASSERT_EQ(j->FRecus.size(), 1u);
  EXPECT_EQ(j->FRecus[0], u"Base|Anomalie|1|Erreur \u00E9criture fichier|Flush en erreur");
}

TEST(InterfacesApplication, AnIgnoredExceptionIsJournaledAsAWarningWithItsText) {
  TRef<JournauxFactices> j = CreerRef<JournauxFactices>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, static_cast<IJournauxEvenements*>(j.Get()));
  const platform::GardeSortie retirer([] { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); });
  const std::vector<std::function<void()>> lancers = {
      [] { throw EExceptionSerialisable(u"Fichier \u00E9crit \u00E0 moiti\u00E9"); },
      [] { throw std::runtime_error("disque plein"); },
      [] { throw 42; },
  };
  for (const auto& lancer : lancers) {
    try {
      lancer();
    } catch (...) {
      JournaliserExceptionIgnoree(u"Base", u"Ignor\u00E9e");
    }
  }
  EXPECT_EQ(j->FRecus, (std::vector<String>{u"Base|Avertissement|1|Fichier \u00E9crit \u00E0 moiti\u00E9|Ignor\u00E9e",
                                            u"Base|Avertissement|1|disque plein|Ignor\u00E9e",
                                            u"Base|Avertissement|1|exception inconnue|Ignor\u00E9e"}));
}

TEST(InterfacesApplication, NetworkChangesAreAllowedUnlessTheExtensionForbidsThem) {
  TRef<TModeCommitApplication> defaut = CreerRef<TModeCommitApplication>();
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                     static_cast<IModeCommitApplication*>(defaut.Get()));
  EXPECT_FALSE(ModificationsReseauInterdites());
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  TRef<InterdictionReseau> interdit = CreerRef<InterdictionReseau>();
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                     static_cast<IModeCommitApplication*>(interdit.Get()));
  EXPECT_TRUE(ModificationsReseauInterdites());
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  EXPECT_FALSE(ModificationsReseauInterdites());
}

}  // namespace
}  // namespace core
