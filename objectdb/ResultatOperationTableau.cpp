#include "objectdb/ResultatOperationTableau.h"

#include <algorithm>

#include "objectdb/NetXi.h"
#include "platform/Texte.h"

namespace objectdb {

using core::Cardinal;
using core::Integer;
using core::TRef;

bool TResultatOperationTableau::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IResultatOperationTableau, IGestionResultatOperationTableau>(this, iid, o) ||
         core::TResultat::GetInterfacePropre(iid, o);
}

bool TResultatOperationTableau::GetEstAnnulation() {
  if (FNombreSucces != 0 || FAnnulations.empty()) return false;
  return std::all_of(FEchecs.begin(), FEchecs.end(), [this](Cardinal n) {
    return std::find(FAnnulations.begin(), FAnnulations.end(), n) != FAnnulations.end();
  });
}

bool TResultatOperationTableau::TraiterResultat(const TRef<core::IResultat>& r, Cardinal numero,
                                                TypeOptionOperationTableau option) {
  const bool annulation = r && r->GetEstAnnulation();
  const bool erreur = r && r->GetEstUneErreur();
  if (!annulation && !erreur) {
    // A success with something to say is kept, so that it is reported.
    AjouterSucces();
    if (r) core::TResultat::Add(r);
    return true;
  }
  if (r.Get() != static_cast<core::IResultat*>(this)) core::TResultat::Add(r);
  if (annulation) AjouterAnnulation(numero);
  if (erreur) {
    AjouterEchec(numero);
    if (option == TypeOptionOperationTableau::OOT_AnnulerSiErreur) DeclencherException();
  }
  return false;
}

bool TResultatOperationTableau::TraiterException(const std::exception& e, Cardinal numero,
                                                 TypeOptionOperationTableau option) {
  TRef<core::IResultat> r;
  if (auto* avec = dynamic_cast<const core::IExceptionAvecResultat*>(&e))
    r = const_cast<core::IExceptionAvecResultat*>(avec)->GetResultat();
  if (!r) {
    const auto* s = dynamic_cast<const core::EExceptionSerialisable*>(&e);
    r = core::NouvelleErreur(s ? s->Message() : platform::U16(e.what()));
  }
  TraiterResultat(r, numero, option);
  return true;
}

TRef<core::IResultat> TResultatOperationTableau::ResultatFinal(TypeOptionOperationTableau option) {
  if (option == TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces || NombreFils() > 0)
    return TRef<core::IResultat>(static_cast<IResultatOperationTableau*>(this));
  return {};
}

void TResultatOperationTableau::SerialiserTout(core::IFormatter* f, core::TypeClasseFormatSerialisation format) {
  core::TResultat::SerialiserTout(f, format);
  f->WriteString(NomPersistantDeTable(FTableXi));
  f->WriteInteger(FNombreSucces);
  for (const auto* liste : {&FEchecs, &FAnnulations}) {
    f->WriteInteger(static_cast<Integer>(liste->size()));
    for (Cardinal n : *liste) f->WriteCardinal(FTableXi ? FTableXi->NumeroEnIdent(n) : n);
  }
}

void TResultatOperationTableau::DeserialiserTout(core::IFormatter* f, core::TypeClasseFormatSerialisation format) {
  core::TResultat::DeserialiserTout(f, format);
  core::String nom;
  f->ReadString(nom);
  FTableXi = TableDeNomPersistant(f, nom);
  f->ReadInteger(FNombreSucces);
  for (auto* liste : {&FEchecs, &FAnnulations}) {
    liste->clear();
    Integer n = 0;
    if (f->ReadInteger(n) < 0 || n < 0) return;
    for (Integer i = 0; i < n; ++i) {
      Cardinal ident = 0;
      if (f->ReadCardinal(ident) < 0) return;  // a short stream stops the list
      liste->push_back(FTableXi ? FTableXi->IdentEnNumero(ident) : ident);
    }
  }
}

}  // namespace objectdb

namespace objectdb {
namespace {
// Known to the registry from start-up, so that a stream can make one.
const bool gDeclare = (core::TObjetSerialisable::Declarer<TResultatOperationTableau>(), true);
}  // namespace
}  // namespace objectdb
