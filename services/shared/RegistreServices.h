#pragma once
// The local registries: one table of (class name, creator) per layer, in
// the fixed order of creation; building a registry creates each service of
// its table in that order, and each service registers its own proxies in
// the list. An entry whose service is not built in this program has no
// creator: it is skipped (never reordered) and named by the report.
#include <span>
#include <vector>

#include "objectdb/NetBase.h"
#include "services/shared/ServiceInvocable.h"

namespace services::shared {

struct TEntreeRegistre {
  const char16_t* Classe;
  // Creates the service in the list over the base; nullptr while not built.
  void (*Creer)(objectdb::TListeProxiesServicesInvocables* AListe, objectdb::TBaseXi* ABaseXi,
                objectdb::TNetBase* ANetBase);
  // For an entry without creator: what it waits for, named by the report.
  const char16_t* Attente = nullptr;
};

template <class S>
void Creer(objectdb::TListeProxiesServicesInvocables* AListe, objectdb::TBaseXi* ABaseXi,
           objectdb::TNetBase* ANetBase) {
  CreerService<S>(AListe, ABaseXi, ANetBase);
}

// Creates the built services of ATable in its order.
void CreerServicesDuRegistre(std::span<const TEntreeRegistre> ATable, objectdb::TListeProxiesServicesInvocables& AListe,
                             objectdb::TBaseXi* ABaseXi, objectdb::TNetBase* ANetBase);
// The class names, in the table's order, of the entries built (ACrees) or skipped.
std::vector<String> ClassesDuRegistre(std::span<const TEntreeRegistre> ATable, bool ACrees);
// "créés : A, B\nen attente : C (raison), D": what a registry makes and what
// it skips, each skipped entry with what it waits for when given, then, when some are left, "\ncrochets vides : A.X, B.Y": the named
// hooks of the services it makes that still do nothing.
String RapportRegistre(std::span<const TEntreeRegistre> ATable);

// A named follow-up that a service runs and that does nothing until the work
// it waits for gives it a body or installs it.
struct TCrochetRegistre {
  const char16_t* Classe;   // the service that runs it
  const char16_t* Crochet;
  // Whether it is installed; nullptr for a hook whose body is still empty.
  bool (*Installe)();
};
// The hooks of the shared-layer services, by service in the registry's order.
std::span<const TCrochetRegistre> CrochetsServicesQdr();
// "Classe.Crochet" of each hook still empty whose service ATable makes.
std::vector<String> CrochetsVides(std::span<const TEntreeRegistre> ATable);

// The 108 services of the shared tables.
std::span<const TEntreeRegistre> ServicesLocauxQdr();

class TProxiesServicesLocauxQdr : public objectdb::TListeProxiesServicesInvocables {
 public:
  // Neither base is owned; both outlive the list.
  TProxiesServicesLocauxQdr(objectdb::TBaseXi* ABaseXiQdr, objectdb::TNetBase* ANetBase) {
    CreerServicesDuRegistre(ServicesLocauxQdr(), *this, ABaseXiQdr, ANetBase);
  }
  ~TProxiesServicesLocauxQdr() override { Vider(); }
};

}  // namespace services::shared
