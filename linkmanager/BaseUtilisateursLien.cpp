#include "linkmanager/BaseUtilisateursLien.h"

#include "objectdb/NetXi.h"

namespace linkmanager {

TBaseUtilisateursLien::TBaseUtilisateursLien(model::shared::TypeModeBaseUtilisateur AMode) : Xi(0, AMode), Net(0, &Xi) {
  Net.InitVersion(u"VELMARE");
  // The built-in profile, users, groups and assignments, as the server makes them.
  Net.AttacherGestionnairesVLQ();
  Net.DeclarerVersionLue(Net.GetProduitLu(), Net.GetVersionEcriture());
  Services = std::make_unique<services::shared::TProxiesServicesLocauxUtilisateurs>(&Xi, &Net);
  Xi.SetListeProxies(Services.get());
  Prete = !Net.CreerBaseMemoire(false);
}

TBaseUtilisateursLien::~TBaseUtilisateursLien() { Xi.SetListeProxies(nullptr); }

objectdb::TNetXi* TBaseUtilisateursLien::Table(const char16_t* ANom) {
  auto* contexte = Net.ContexteSerialisation();
  return contexte ? dynamic_cast<objectdb::TNetXi*>(contexte->ChercherObjetConnu(ANom)) : nullptr;
}

core::IInterface* TBaseUtilisateursLien::Contexte() {
  return static_cast<objectdb::IContexteSerialisation*>(Net.ContexteSerialisation());
}

}  // namespace linkmanager
