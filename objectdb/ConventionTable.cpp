#include "objectdb/ConventionTable.h"

#include <algorithm>

#include "objectdb/BaseXi.h"

namespace objectdb {

namespace {

void AjouterTablesProvisoires(const TBaseXi& ABase, std::vector<String>& ANoms) {
  for (Integer i = 0; i < ABase.NombreTables(); ++i) {
    const TXiClientServeur_* t = ABase.GetTableParIndice(i);
    if (dynamic_cast<const TMarqueProvisoire*>(t)) ANoms.push_back(t->ClassName());
  }
}

}  // namespace

String ListeTriee(std::vector<String> ANoms) {
  std::sort(ANoms.begin(), ANoms.end());
  String r;
  for (const String& n : ANoms) r += n + u"\n";
  return r;
}

String ListeTablesProvisoires(const TBaseXi& ABase) {
  std::vector<String> noms;
  AjouterTablesProvisoires(ABase, noms);
  return ListeTriee(std::move(noms));
}

String ListeDeclarationsProvisoires(const TBaseXi& ABase) {
  std::vector<String> noms;
  for (Integer i = 0; i < ABase.NombreParametresBase(); ++i) {
    const TParametresBase* p = ABase.GetParametresBaseParIndice(i);
    if (dynamic_cast<const TMarqueProvisoire*>(p)) noms.push_back(p->NomClasse());
  }
  AjouterTablesProvisoires(ABase, noms);
  for (Integer i = 0; i < ABase.NombreRequetes(); ++i) {
    const TRequetesXi* q = ABase.GetRequeteParIndice(i);
    if (dynamic_cast<const TMarqueProvisoire*>(q)) noms.push_back(q->ClassName());
  }
  return ListeTriee(std::move(noms));
}

}  // namespace objectdb
