#pragma once
// What the service fixtures of both layers share: a table of the base
// stored in the toy stored base under its contract name (the proxies'
// declarations name it), and the message of what a call raises.
#include <memory>
#include <string>

#include "objectdb/NetBaseTrans.h"
#include "objectdb/NetXi.h"

namespace services::shared::essai {

template <class X>
void Persister(objectdb::TNetBaseMonoFichier& ANet, objectdb::TBaseXi* ABase, X* ATable, const core::String& ANom) {
  using T = typename X::TypeArticle;
  ANet.AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
      core::Creer<objectdb::TNetXiMonoFichierDirect<T>>(static_cast<core::IInterface*>(ANet.InterfaceObjet()), ABase,
                                                        ATable, ANom)
          .release()));
}

// What AAppel raises, or "no exception".
template <class F>
std::string Message(F&& AAppel) {
  try {
    AAppel();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no exception";
}

}  // namespace services::shared::essai
