#include "ecrans/AdministrationAuthentification.h"

#include "app/Application.h"
#include "app/Journaux.h"
#include "core/DictionnaireExtensions.h"

namespace ecrans {

TAdministrationAuthentificationRefusee::TAdministrationAuthentificationRefusee(app::TCustomJournal* AJournal)
    : core::TObjetInterfacable(true), FJournal(AJournal) {}

bool TAdministrationAuthentificationRefusee::AuthentifierSuperUtilisateur() {
  ++FNombreRefus;
  app::TCustomJournal* journal = FJournal;
  if (!journal)
    if (auto* a = app::GetApplicationServeurHttp()) journal = &a->TraceApplication();
  if (journal) journal->Tracer(u"Connexion du super-utilisateur refus\u00E9e : pas de connexion interactive");
  return false;
}

bool TAdministrationAuthentificationRefusee::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IAdministrationAuthentification>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

core::TRef<IAdministrationAuthentification> ObtenirAdministrationAuthentification() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IAdministrationAuthentification>(
      IAdministrationAuthentification::IID);
}

bool AuthentifierSuperUtilisateur() {
  const auto a = ObtenirAdministrationAuthentification();
  return a && a->AuthentifierSuperUtilisateur();
}

}  // namespace ecrans
