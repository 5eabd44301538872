#include "core/InterfacesApplication.h"

#include "core/DictionnaireExtensions.h"
#include "platform/Texte.h"

namespace core {

TRef<IInformationApplication> GetInformationApplication() {
  return TSingletonDictionnaireExtensions::GetExtension<IInformationApplication>(IInformationApplication::IID);
}

TRef<IJournauxEvenements> GetJournauxEvenements() {
  return TSingletonDictionnaireExtensions::GetExtension<IJournauxEvenements>(IJournauxEvenements::IID);
}

void AjouterEvenementJournaux(StringView source, StringView priorite, Integer niveau, StringView detail,
                              StringView titre) {
  if (auto j = GetJournauxEvenements()) j->AjouterEvenement(source, priorite, niveau, detail, titre);
}

String TexteExceptionCourante() {
  try {
    throw;
  } catch (const std::exception& e) {
    return platform::U16(e.what());
  } catch (...) {
    return u"exception inconnue";
  }
}

void JournaliserExceptionIgnoree(StringView ASource, StringView ATitre) {
  AjouterEvenementJournaux(ASource, u"Avertissement", 1, TexteExceptionCourante(), ATitre);
}

bool TModeCommitApplication::GetInterfacePropre(const TGUID& iid, void** o) {
  return Offrir<IModeCommitApplication>(this, iid, o) || TObjetInterfacable::GetInterfacePropre(iid, o);
}

bool ModificationsReseauInterdites() {
  auto m = TSingletonDictionnaireExtensions::GetExtension<IModeCommitApplication>(IModeCommitApplication::IID);
  return m && m->ModificationsReseauInterdites();
}

}  // namespace core
