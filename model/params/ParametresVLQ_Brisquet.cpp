#include "model/params/ParametresVLQ_Brisquet.h"

#include "core/DictionnaireExtensions.h"

namespace model::params {

core::TRef<IRepertoiresApplication> RepertoiresApplication() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IRepertoiresApplication>(IRepertoiresApplication::IID);
}

// ---- TCompteurIdentBaseDOrigine ----

namespace {
// Readers find the class by name from the first read on.
const bool kCompteurDeclare = (core::TObjetSerialisable::Declarer<TCompteurIdentBaseDOrigine>(), true);
}  // namespace

void TCompteurIdentBaseDOrigine::AjouterCompteurIdent(const String& AXiClassName, Cardinal ACompteurIdent) {
  if (ACompteurIdent == 0)
    FListeCompteursIdent.erase(AXiClassName);
  else
    FListeCompteursIdent[AXiClassName] = ACompteurIdent;
}

Cardinal TCompteurIdentBaseDOrigine::GetCompteurIdent(const String& ANomDonnee) const {
  const auto it = FListeCompteursIdent.find(ANomDonnee);
  return it == FListeCompteursIdent.end() ? 0 : it->second;
}

void TCompteurIdentBaseDOrigine::SerialiserTout(core::IFormatter* AFormatter,
                                                core::TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(Nombre());
  for (const auto& [nom, compteur] : FListeCompteursIdent) {
    AFormatter->WriteString(nom);
    AFormatter->WriteCardinal(compteur);
  }
}

void TCompteurIdentBaseDOrigine::DeserialiserTout(core::IFormatter* AFormatter,
                                                  core::TypeClasseFormatSerialisation AFormat) {
  (void)kCompteurDeclare;
  Vider();
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  Integer n = 0;
  if (AFormatter->ReadInteger(n) < 0) return;
  // Each pair takes at least its name's length: a count beyond what
  // remains ends with the stream's read error, not with a long loop.
  for (Integer i = 0; i < n; ++i) {
    String nom;
    Cardinal compteur = 0;
    if (AFormatter->ReadString(nom) < 0 || AFormatter->ReadCardinal(compteur) < 0) return;
    AjouterCompteurIdent(nom, compteur);
  }
}

// ---- TParametresBrisquet ----

TParametresBrisquet::TParametresBrisquet()
    : FCompteurIdentBaseDOrigine(new TCompteurIdentBaseDOrigine(false)),
      FArticlesSupprimes(std::make_unique<TArticlesSupprimes>()) {}

TParametresBrisquet::~TParametresBrisquet() = default;

void TParametresBrisquet::Initialiser() {
  FCompteurIdentBaseDOrigine->Vider();
  FArticlesSupprimes->Vider();
}

}  // namespace model::params
