// Feeds arbitrary bytes to the readers of the stored shared base: as a
// section of a table with a raw layout, with a field-by-field layout and
// with strings and a reference, each in a current base and in an old one
// (no markers, raw records, holes), then as each of the five parameter
// blocks. A damaged input must end in an error or an exception, never in a
// read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetParametresQdr.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"

using namespace formats::shared;
using namespace formats::shared::essai;

namespace {
template <class F>
void SansPlantage(F&& AAction) {
  try {
    AAction();
  } catch (const std::exception&) {
  }
}

void LireSection(const std::vector<uint8_t>& AOctets, TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion,
                 TypeClasseNetXi ADepartement) {
  TBaseXiEssai base;
  base.Departement(3, u"03", u"Allier");
  TNetBaseEssaiQdr net(base);
  net.Ouvrir(AProduit, AVersion, [ADepartement](TNetBaseEssaiQdr& B) { DeclarerDepartementsEtVilles(B, ADepartement); });
  for (const char16_t* nom : {u"DEPARTEMENT", u"VILLE"}) {
    core::TMemoryStream flux(AOctets);
    auto f = Formateur(&flux);
    SansPlantage([&] { net.Table<TNetXiQdr>(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format()); });
    if (flux.Position() > flux.GetSize()) __builtin_trap();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  using P = TypeProduitQuorvel;
  LireSection(octets, P::Tzq_VELMARE, core::TypeVersion(12), ClasseNetXi<TNetDepartementEssai>());
  LireSection(octets, P::Tzq_VELMARE, core::TypeVersion(10, 9), ClasseNetXi<TNetDepartementEssai>());
  LireSection(octets, P::Tzq_VELMARE, core::TypeVersion(10, 9), ClasseNetXi<TNetDepartementEssaiAncien>());

  TBaseXiEssai base;
  TNetBaseEssaiQdr net(base);
  net.Ouvrir(P::Tzq_VELMARE, core::TypeVersion(12), {});
  model::params::TParametresGrille grille;
  model::params::TParametresAnnee annee(&grille);
  model::params::TParametresPrevisionnel previsionnel;
  model::params::TParametresContact contact;
  model::params::TParametresRessources ressources;
  TNetParametresGrille blocGrille(&net, &grille);
  TNetParametresAnnee blocAnnee(&net, &annee);
  TNetParametresPrevisionnel blocPrevisionnel(&net, &previsionnel);
  TNetParametresContact blocContact(&net, &contact);
  TNetParametresRessources blocRessources(&net, &ressources);
  for (objectdb::TNetParametresBase* bloc :
       std::initializer_list<objectdb::TNetParametresBase*>{&blocGrille, &blocAnnee, &blocPrevisionnel, &blocContact,
                                                            &blocRessources}) {
    core::TMemoryStream flux(octets);
    auto f = Formateur(&flux);
    SansPlantage([&] { bloc->Lire(f.get()); });
    if (flux.Position() > flux.GetSize()) __builtin_trap();
  }
  // The year block's older forms of this product (guarded, then raw).
  for (const core::TypeVersion& v : {core::TypeVersion(11, 5), core::TypeVersion(10)}) {
    TBaseXiEssai ancienneBase;
    TNetBaseEssaiQdr ancienne(ancienneBase);
    ancienne.Ouvrir(P::Tzq_VELMARE, v, {});
    model::params::TParametresGrille g;
    g.Initialiser();
    model::params::TParametresAnnee a(&g);
    TNetParametresAnnee bloc(&ancienne, &a);
    core::TMemoryStream flux(octets);
    auto f = Formateur(&flux);
    SansPlantage([&] { bloc.Lire(f.get()); });
    if (flux.Position() > flux.GetSize()) __builtin_trap();
  }
  return 0;
}
