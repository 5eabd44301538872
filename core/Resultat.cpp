#include "core/Resultat.h"

#include <cstdio>

#include "platform/Texte.h"

namespace core {

// ---- TResultat ----

TResultat::TResultat(bool) : TObjetSerialisable(true) {}
TResultat::~TResultat() = default;

bool TResultat::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IResultat>(this, AIID, AObjet) || TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TResultat::Add(const TRef<IResultat>& AResultat) {
  if (AResultat) FFils.push_back(AResultat);
}

void TResultat::AddTo(const TRef<IResultat>& AResultat) {
  if (AResultat) AResultat->Add(TRef<IResultat>(static_cast<IResultat*>(this)));
}

IResultats TResultat::Descendants() {
  IResultats r;
  for (const auto& f : FFils) {
    r.push_back(f);
    const IResultats d = f->Descendants();
    r.insert(r.end(), d.begin(), d.end());
  }
  return r;
}

void TResultat::DeclencherException() {
  const TRef<IResultat> moi(static_cast<IResultat*>(this));
  if (GetEstAnnulation()) throw EResultatAnnulation(moi);
  throw EResultat(moi);
}

void TResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(NombreFils());
  for (const auto& f : FFils) AFormatter->SerialiserInterface(static_cast<IInterface*>(f.Get()), AFormat);
}

void TResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  Integer n = 0;
  if (AFormatter->ReadInteger(n) < 0 || n <= 0) return;
  // Each sub-result takes at least its class name: a count beyond what
  // remains ends with the stream's read error, not with a long loop.
  for (Integer i = 0; i < n; ++i) {
    auto lu = AFormatter->DeserialiserInterface(AFormat);
    if (auto r = Interroger<IResultat>(lu.Get())) Add(r);
  }
}

// ---- Errors ----

bool TErreur_::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IErreur>(this, AIID, AObjet) || TResultat::GetInterfacePropre(AIID, AObjet);
}

void TErreur_::AjouterA(TRef<IErreur>& AErreur, const String& AMessage) {
  if (!AErreur) AErreur = NouvelleErreur(AMessage);
  AErreur->Add(TRef<IResultat>(static_cast<IResultat*>(this)));
}

TErreur::TErreur(String AMessage) : TErreur_(true), FMessage(std::move(AMessage)) {}

void TErreur::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
}

void TErreur::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FMessage);
}

TRef<IErreur> NouvelleErreur(const String& AMessage) {
  return TRef<IErreur>(CreerRef<TErreur>(AMessage));
}

// ---- Serializable exceptions ----

EExceptionSerialisable::EExceptionSerialisable(const String& AMessage) { SetMessage(AMessage); }

EExceptionSerialisable::EExceptionSerialisable(const EExceptionSerialisable& AAutre)
    : TObject(), std::exception(AAutre), FMessage(AAutre.FMessage), FMessageUtf8(AAutre.FMessageUtf8) {}

EExceptionSerialisable::~EExceptionSerialisable() = default;

void EExceptionSerialisable::SetMessage(const String& AMessage) {
  FMessage = AMessage;
  FMessageUtf8 = platform::Utf16VersUtf8(AMessage);
}

Integer EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  return GetInterfacePropre(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  if (AIID == IInterface::IID) {
    *AObjet = static_cast<IInterface*>(static_cast<ISerialisable*>(this));
    return true;
  }
  if (AIID == ISerialisable::IID) {
    *AObjet = static_cast<ISerialisable*>(this);
    return true;
  }
  if (AIID == IAvecMetaInfoClasse::IID) {
    *AObjet = static_cast<IAvecMetaInfoClasse*>(this);
    return true;
  }
  return false;
}

void EExceptionSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteString(FMessage);
}

void EExceptionSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  String m;
  if (AFormatter->ReadString(m) >= 0) SetMessage(m);
}

TRef<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(TClasse AClasse) {
  TVerrouMetaInfo verrou;
  auto m = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  if (m && !Interroger<IInstanciateur>(static_cast<IInterface*>(m.Get()))) DeclarerInstanciateurs(AClasse, m.Get());
  return m;
}

void EExceptionSerialisable::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfo) {
  if (!AClasse || !AClasse->Fabrique) return;
  if (auto ext = Interroger<IInterfaceExtensible>(static_cast<IInterface*>(AMetaInfo)))
    ext->Etendre(IInstanciateur::IID, CreerRef<TInstanciateurExceptionSerialisable>(AClasse).Get());
}

TPossede<TObject> TInstanciateurExceptionSerialisable::Instancier() {
  return Classe() && Classe()->Fabrique ? Classe()->Fabrique(false) : nullptr;
}

EResultat::EResultat(const TRef<IResultat>& AResultat) : FResultat(AResultat) {
  SetMessage(AResultat ? AResultat->GetMessage() : String());
}

bool EResultat::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  if (AIID == IExceptionAvecResultat::IID) {
    *AObjet = static_cast<IExceptionAvecResultat*>(this);
    return true;
  }
  return EExceptionSerialisable::GetInterfacePropre(AIID, AObjet);
}

void EResultat::AjouterResultatParent(const TRef<IResultat>& AResultat) {
  if (!AResultat) return;
  AResultat->Add(FResultat);
  FResultat = AResultat;
  SetMessage(AResultat->GetMessage());
}

void EResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->SerialiserInterface(static_cast<IInterface*>(FResultat.Get()), AFormat);
}

void EResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
  auto lu = AFormatter->DeserialiserInterface(AFormat);
  FResultat = Interroger<IResultat>(lu.Get());
  if (FResultat) SetMessage(FResultat->GetMessage());
}

// ---- Error trees ----

namespace {

template <class V>
void Ajouter(const TRef<IResultat>& ASousResultat, TRef<V>& AErreur, const String& AMessage) {
  if (!ASousResultat) return;
  if (!AErreur) AErreur = TRef<V>(CreerRef<TErreur>(AMessage));
  AErreur->Add(ASousResultat);
}

template <class V>
void AjouterFmt(const TRef<IResultat>& ASousResultat, TRef<V>& AErreur, const String& AModele,
                std::initializer_list<TArgumentFormat> AArguments) {
  if (!ASousResultat) return;
  if (!AErreur) AErreur = TRef<V>(CreerRef<TErreur>(FormaterMessage(AModele, AArguments)));
  AErreur->Add(ASousResultat);
}

}  // namespace

void AjouterAErreur(const TRef<IErreur>& S, TRef<IErreur>& E, const String& M) { Ajouter(TRef<IResultat>(S), E, M); }
void AjouterAErreur(const TRef<IResultat>& S, TRef<IErreur>& E, const String& M) { Ajouter(S, E, M); }
void AjouterAErreur(const TRef<IErreur>& S, TRef<IResultat>& E, const String& M) { Ajouter(TRef<IResultat>(S), E, M); }
void AjouterAErreur(const TRef<IResultat>& S, TRef<IResultat>& E, const String& M) { Ajouter(S, E, M); }

void AjouterAErreurFmt(const TRef<IErreur>& S, TRef<IErreur>& E, const String& M, std::initializer_list<TArgumentFormat> A) {
  AjouterFmt(TRef<IResultat>(S), E, M, A);
}
void AjouterAErreurFmt(const TRef<IResultat>& S, TRef<IErreur>& E, const String& M, std::initializer_list<TArgumentFormat> A) {
  AjouterFmt(S, E, M, A);
}
void AjouterAErreurFmt(const TRef<IErreur>& S, TRef<IResultat>& E, const String& M, std::initializer_list<TArgumentFormat> A) {
  AjouterFmt(TRef<IResultat>(S), E, M, A);
}
void AjouterAErreurFmt(const TRef<IResultat>& S, TRef<IResultat>& E, const String& M, std::initializer_list<TArgumentFormat> A) {
  AjouterFmt(S, E, M, A);
}

String FormaterMessage(const String& AModele, std::initializer_list<TArgumentFormat> AArguments) {
  String r;
  auto arg = AArguments.begin();
  for (size_t i = 0; i < AModele.size(); ++i) {
    const char16_t c = AModele[i];
    if (c != u'%' || i + 1 >= AModele.size()) {
      r.push_back(c);
      continue;
    }
    const char16_t spec = AModele[++i];
    if (spec == u'%') {
      r.push_back(u'%');
      continue;
    }
    if (arg == AArguments.end()) continue;  // a missing argument formats as nothing
    const TArgumentFormat& a = *arg++;
    char tampon[64];
    if (const auto* s = std::get_if<String>(&a)) {
      r += *s;
    } else if (const auto* n = std::get_if<Int64>(&a)) {
      if (spec == u'x') std::snprintf(tampon, sizeof tampon, "%llX", static_cast<unsigned long long>(*n));
      else std::snprintf(tampon, sizeof tampon, "%lld", static_cast<long long>(*n));
      r += platform::Utf8VersUtf16(tampon);
    } else if (const auto* d = std::get_if<double>(&a)) {
      std::snprintf(tampon, sizeof tampon, "%g", *d);
      r += platform::Utf8VersUtf16(tampon);
    }
  }
  return r;
}

namespace {
// The classes a reader may meet are declared at start-up.
const bool kResultatsDeclares = [] {
  TObjetSerialisable::Declarer<TResultat>();
  TObjetSerialisable::Declarer<TErreur>();
  TObjetSerialisable::Declarer<TErreurAnnulation>();
  EExceptionSerialisable::DeclarerMetaInfoClasse(EExceptionSerialisable::ClasseStatique());
  EExceptionSerialisable::DeclarerMetaInfoClasse(EResultat::ClasseStatique());
  EExceptionSerialisable::DeclarerMetaInfoClasse(EResultatAnnulation::ClasseStatique());
  return true;
}();
}  // namespace

}  // namespace core
