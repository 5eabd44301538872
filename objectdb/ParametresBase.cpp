#include "objectdb/ParametresBase.h"

#include "core/MetaInfo.h"
#include "core/ObjetSerialisableParametres.h"

namespace objectdb {

using core::TCustomParametre;

TypeCheminEvenement TPublisherParametresBase::CheminParametreBase(const TParametresBase* ASet,
                                                                  TypeOperation AOperation,
                                                                  const String& ANomParametre) {
  TypeCheminEvenement c{cFamilleParamBase};
  if (ASet) c.push_back(ASet->NomClasse());
  if (AOperation != TypeOperation::cNotifGenerique) {
    c.push_back(NomOperation(AOperation));
    if (!ANomParametre.empty()) c.push_back(ANomParametre);
  }
  return c;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* ASet, TypeOperation AOperation,
                                                     void* AArgument, const String& ANomParametre) {
  Notifier(CheminParametreBase(ASet, AOperation, ANomParametre), AArgument);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TParametresBase* ASet,
                                                              TypeOperation AOperation, const String& ANomParametre,
                                                              const TypeCallbackNotification& ACallback) {
  const auto chemin = CheminParametreBase(ASet, AOperation, ANomParametre);
  return AAbonner ? Abonner(chemin, ACallback) : Desabonner(chemin, ACallback);
}

TParametresBase::TParametresBase() : core::TObjetInterfacable(false) {
  core::TVerrouMetaInfo verrou;
  DeclarerMetaInfoParametres();
}

void TParametresBase::DeclarerMetaInfoParametres() {
  core::TParametreBooleen::DeclarerMetaInfoClasse();
  core::TParametreInteger::DeclarerMetaInfoClasse();
  core::TParametreCardinal::DeclarerMetaInfoClasse();
  core::TParametreString::DeclarerMetaInfoClasse();
  core::TParametreReal::DeclarerMetaInfoClasse();
  core::TParametreDateTime::DeclarerMetaInfoClasse();
  core::TParametreInt64::DeclarerMetaInfoClasse();
  core::TParametreDomaine::DeclarerMetaInfoClasse();
}

void TParametresBase::VerifierInitTransaction() {
  if (FPersistanceParametresBase) FPersistanceParametresBase->CheckInitTransaction();
}

bool TParametresBase::GestionLocale() {
  return !FPersistanceParametresBase || FPersistanceParametresBase->GestionLocale();
}

void TParametresBase::NetModifier(Integer AIdentifiantMethode, core::TCustomParametres AParametres, bool AFlag) {
  if (FPersistanceParametresBase) FPersistanceParametresBase->NetModifier(AIdentifiantMethode, AParametres, AFlag);
}

namespace {
template <class P, class T>
core::TPossede<TCustomParametre> Faire(const T& AValeur, const String& ANom) {
  auto p = P::CreateParNom(ANom);
  p->SetValeur(AValeur);
  return p;
}
}  // namespace

core::TPossede<TCustomParametre> TParametresBase::MakeBoolean(bool AValeur, const String& ANom) {
  return Faire<core::TParametreBooleen>(AValeur, ANom);
}
core::TPossede<TCustomParametre> TParametresBase::MakeInteger(Integer AValeur, const String& ANom) {
  return Faire<core::TParametreInteger>(AValeur, ANom);
}
core::TPossede<TCustomParametre> TParametresBase::MakeCardinal(core::Cardinal AValeur, const String& ANom) {
  return Faire<core::TParametreCardinal>(AValeur, ANom);
}
core::TPossede<TCustomParametre> TParametresBase::MakeChaine(const String& AValeur, const String& ANom) {
  return Faire<core::TParametreString>(AValeur, ANom);
}
core::TPossede<TCustomParametre> TParametresBase::MakeReel(const String& ANom, double AValeur) {
  return Faire<core::TParametreReal>(AValeur, ANom);
}
core::TPossede<TCustomParametre> TParametresBase::MakeDateTime(const String& ANom, core::TDateTime AValeur) {
  return Faire<core::TParametreDateTime>(AValeur, ANom);
}
core::TPossede<TCustomParametre> TParametresBase::MakeInt64(const String& ANom, core::Int64 AValeur) {
  return Faire<core::TParametreInt64>(AValeur, ANom);
}
core::TPossede<TCustomParametre> TParametresBase::MakeDomaine(const core::TypeDomaine& AValeur, const String& ANom) {
  return Faire<core::TParametreDomaine>(AValeur, ANom);
}

void TParametresBase::AddParametre(core::TCustomParametres& ATableau, Integer& ACompte,
                                   core::TPossede<TCustomParametre> AParametre) {
  if (static_cast<size_t>(ACompte) >= ATableau.size()) ATableau.resize(static_cast<size_t>(ACompte) + 1);
  ATableau[static_cast<size_t>(ACompte)] = std::move(AParametre);
  ++ACompte;
}

}  // namespace objectdb
