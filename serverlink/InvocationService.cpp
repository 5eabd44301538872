#include "serverlink/InvocationService.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "core/Chaines.h"
#include "core/MetaInfo.h"
#include "platform/Crypto.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"
#include "serverlink/SerialisateursArticles.h"

namespace serverlink {

namespace {

String U16(const char* ATexte) { return platform::Utf8VersUtf16(ATexte); }

bool MemeNom(const String& a, const String& b) { return core::ComparerSansCasseNiAccents(a, b) == 0; }

std::function<void(const std::string&)>& Journal() {
  static std::function<void(const std::string&)> j;
  return j;
}

// A call's bytes may hold a clear login or password: they are wiped, over
// the whole buffer, once the call is done with them.
void EffacerFlux(core::TMemoryStream& AFlux) {
  auto& octets = AFlux.Donnees();
  octets.resize(octets.capacity());
  platform::EffacerSecret(octets.data(), octets.size());
  AFlux.Clear();
}
// Room for the arguments of most calls from the start, so that growing the
// buffer leaves no copy of them behind.
constexpr size_t kTailleFluxAppel = 1024;

// The holders of one call, destroyed last first whatever happens.
class THolders {
 public:
  THolders(const TInfoMethodeServiceInvocable& AMethode, const TProxyGeneriqueServiceInvocable& AProxy)
      : FMethode(AMethode) {
    const Integer n = AMethode.NombreParametres();
    FConteneurs.reserve(static_cast<size_t>(n));
    for (Integer k = 0; k < n; ++k) {
      auto* p = AMethode.Parametre(k);
      if (!p->FSerialisateur)
        throw core::EResultat(core::FormaterMessage(u"Paramètre %s de %s.%s sans sérialiseur",
                                                    {p->FNom, AProxy.NomService(), AMethode.FNom}));
      FConteneurs.push_back(p->CreerConteneurEx());
    }
  }
  ~THolders() {
    for (size_t k = FConteneurs.size(); k-- > 0;) {
      auto* p = FMethode.Parametre(static_cast<Integer>(k));
      if (FLiberer) p->ReinitialiserMemoireEx(FConteneurs[k]->AdresseValeur(), !p->FNePasLibererLaValeur);
      p->DetruireConteneurEx(FConteneurs[k]);
    }
  }
  core::TConteneurParametre* operator[](Integer k) const { return FConteneurs[static_cast<size_t>(k)]; }
  // The serving side owns what it read: released with the holders.
  bool FLiberer = false;

 private:
  const TInfoMethodeServiceInvocable& FMethode;
  std::vector<core::TConteneurParametre*> FConteneurs;
};

bool Entrant(const core::TInfoParametreServiceInvocable& p) { return p.FModes.Contient(core::TypeModeParametre::mpEntrant); }
bool Sortant(const core::TInfoParametreServiceInvocable& p) { return p.FModes.Contient(core::TypeModeParametre::mpSortant); }

}  // namespace

EIndiceMethodeInvalide::EIndiceMethodeInvalide(Integer AIndice)
    : core::EResultat(core::FormaterMessage(u"L'indice de méthode %d est invalide", {core::Int64(AIndice)})) {}

void SetJournalInvocation(std::function<void(const std::string&)> AJournal) { Journal() = std::move(AJournal); }

void JournaliserInvocation(const std::string& ALigne) {
  if (Journal()) Journal()(ALigne);
}

// ---- formatter ----

TFormateurInvocation::TFormateurInvocation(core::TStream* AFlux, core::IInterface* AContexte)
    : core::TBinaryFormatter(core::TEncodage::Utf8, true, AFlux, false) {
  SetContexte(TRef<core::IInterface>(AContexte));
}

TRef<core::IMetaInfo> TFormateurInvocation::ReadMetaInfo() {
  String nom;
  if (ReadString(nom) < 0) throw core::EReadError();
  if (nom == u"NIL") return {};
  // Registry names compare without ASCII case.
  auto meme = [&](const String& c) {
    return c.size() == nom.size() && std::equal(c.begin(), c.end(), nom.begin(), [](char16_t a, char16_t b) {
             auto haut = [](char16_t x) { return x >= u'a' && x <= u'z' ? char16_t(x - 32) : x; };
             return haut(a) == haut(b);
           });
  };
  if (FClasses && std::none_of(FClasses->begin(), FClasses->end(), meme))
    throw EDescriptionRefusee(core::FormaterMessage(u"Classe refusée dans une description de service : %s", {nom}));
  auto m = core::TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!m) throw core::EMetaInfoManquante(nom);
  return m;
}

const std::vector<core::TClasse>& ClassesProxiesRecus() {
  static const std::vector<core::TClasse> classes = {
      TProxyAutoServiceInvocable::ClasseStatique(),           core::TSerialisateurParametreInterface::ClasseStatique(),
      core::TSerialisateurParametreObject::ClasseStatique(),  core::TSerialisateurParametreRaw::ClasseStatique(),
      core::TSerialisateurParametreRecord::ClasseStatique(),  core::TSerialisateurParametreString::ClasseStatique(),
      core::TSerialisateurParametreTableauDynamique::ClasseStatique(),
      core::TSerialisateurParametreTableauTailleFixe::ClasseStatique(),
      core::TSerialisateurParametreWideString::ClasseStatique(), TSerialisateurArticle::ClasseStatique(),
      TSerialisateurNumeroArticle::ClasseStatique(),          TSerialisateurNumeroEtGenreArticle::ClasseStatique(),
      TSerialisateurParametreCardinal::ClasseStatique()};
  return classes;
}

const std::vector<String>& ClassesDescriptionsProxies() {
  static const std::vector<String> noms = [] {
    std::vector<String> r;
    for (core::TClasse c : ClassesProxiesRecus()) r.push_back(c->Nom);
    for (core::TClasse c : {TInfoMethodeServiceInvocable::ClasseStatique(),
                            core::TListeInfoParametresServiceInvocable::ClasseStatique(),
                            core::TInfoParametreServiceInvocable::ClasseStatique()})
      r.push_back(c->Nom);
    return r;
  }();
  return noms;
}

// ---- native contracts ----

namespace {
std::unordered_map<TGUID, const TInfoNativeContrat*, platform::GuidHash>& Natifs() {
  static std::unordered_map<TGUID, const TInfoNativeContrat*, platform::GuidHash> m = [] {
    std::unordered_map<TGUID, const TInfoNativeContrat*, platform::GuidHash> r;
    for (const TInfoNativeContrat* i : InfosNativesGenerees()) r.emplace(i->Descripteur->Guid, i);
    return r;
  }();
  return m;
}
}  // namespace

const TInfoNativeContrat* InfoNativeDe(const TGUID& AService) {
  auto& m = Natifs();
  auto it = m.find(AService);
  return it == m.end() ? nullptr : it->second;
}

void RecenserInfoNative(const TInfoNativeContrat& AInfo) { Natifs()[AInfo.Descripteur->Guid] = &AInfo; }

// ---- method descriptions ----

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable(bool ADetacher)
    : core::TObjetSerialisable(ADetacher),
      FInfoParametres(core::Creer<core::TListeInfoParametresServiceInvocable>(false).release()) {}

bool TInfoMethodeServiceInvocable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<core::ITraceInfoInvocation>(this, AIID, AObjet) ||
         core::TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TInfoMethodeServiceInvocable::NoterParametreInterface() {
  FOffsetInterface = FTaillePile + 8;
  FTaillePile = static_cast<Word>(FTaillePile + 4);
}

core::TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametreDeNom(const String& ANom) const {
  return FInfoParametres->GetInfoParametreDeNom(ANom);
}

void TInfoMethodeServiceInvocable::DefinirSerialisateurParametre(
    const String& ANom, const TRef<core::ISerialisateurParametre>& ASerialisateur) {
  auto* p = GetInfoParametreDeNom(ANom);
  if (!p) throw core::EResultat(core::FormaterMessage(u"Paramètre %s absent de la méthode %s", {ANom, FNom}));
  p->SetSerialisateur(ASerialisateur);
}

Integer TInfoMethodeServiceInvocable::IndiceParametre(const core::TInfoParametreServiceInvocable* AInfo) const {
  for (Integer k = 0, n = NombreParametres(); k < n; ++k)
    if (Parametre(k) == AInfo) return k;
  return -1;
}

void TInfoMethodeServiceInvocable::SerialiserTout(core::IFormatter* AFormatter,
                                                  core::TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  objectdb::VerifierLu(AFormatter->WriteString(FNom));
  objectdb::VerifierLu(AFormatter->WriteWord(FTaillePile));
  objectdb::VerifierLu(AFormatter->WriteByte(FResultatDansEax ? 1 : 0));
  objectdb::VerifierLu(AFormatter->WriteInteger(FAutorisationsSpeciales));
  AFormatter->SerialiserObjet(FInfoParametres.get(), AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserTout(core::IFormatter* AFormatter,
                                                    core::TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  core::Byte eax = 0;
  objectdb::VerifierLu(AFormatter->ReadString(FNom));
  objectdb::VerifierLu(AFormatter->ReadWord(FTaillePile));
  objectdb::VerifierLu(AFormatter->ReadByte(eax));
  objectdb::VerifierLu(AFormatter->ReadInteger(FAutorisationsSpeciales));
  if (eax > 1) throw core::EReadError();
  FResultatDansEax = eax != 0;
  core::TPossede<core::TObject> lu = AFormatter->DeserialiserObjet(AFormat);
  auto liste = core::PossedeComme<core::TListeInfoParametresServiceInvocable>(lu);
  if (!liste) throw EDescriptionRefusee(u"Liste de paramètres attendue dans la description de " + FNom);
  FInfoParametres = std::move(liste);
  // Not transferred: a received description serves calls to the peer only.
  FOffsetInterface = 0;
}

void TInfoMethodeServiceInvocable::TracerDeclaration(core::IFormatter* AFormatter,
                                                     core::TypeClasseFormatSerialisation AFormat) {
  AFormatter->WriteStartingBlock(u"Classe");
  AFormatter->WriteString(ClassName());
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(u"Nom");
  AFormatter->WriteString(FNom);
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(u"Parametres");
  FInfoParametres->TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteEndingBlock();
}

// ---- concentrators and stubs ----

TConcentrateurDInterface::TConcentrateurDInterface(const TGUID& AInterface,
                                                   std::unique_ptr<TSoucheService, core::TLibereur> ASouche,
                                                   std::vector<Word> ATaillesPile)
    : core::TObjetInterfacable(false),
      FInterface(AInterface),
      FSouche(std::move(ASouche)),
      FTaillesPile(std::move(ATaillesPile)) {
  if (FSouche) FSouche->Attacher(this);
}

TConcentrateurDInterface::~TConcentrateurDInterface() { FSouche.reset(); }

void TConcentrateurDInterface::TraiterAppelMethode(Integer AIndiceMethode, void* const*) {
  throw EIndiceMethodeInvalide(AIndiceMethode);
}

void* TConcentrateurDInterface::InterfaceService() const { return FSouche ? FSouche->PointeurInterface() : nullptr; }

bool TConcentrateurDInterface::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  if (AIID == FInterface && FSouche) {
    *AObjet = FSouche->PointeurInterface();
    AddRef();
    return true;
  }
  return core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable& AProxy,
                                                               std::unique_ptr<TSoucheService, core::TLibereur> ASouche,
                                                               std::vector<Word> ATaillesPile,
                                                               const TGUID& AInterface)
    : TConcentrateurDInterface(AInterface, std::move(ASouche), std::move(ATaillesPile)), FProxy(AProxy) {}

void TConcentrateurServiceInvocable::TraiterAppelMethode(Integer AIndiceMethode, void* const* AArguments) {
  if (AIndiceMethode <= 2) return TConcentrateurDInterface::TraiterAppelMethode(AIndiceMethode, AArguments);
  FProxy.InvoquerADistance(AIndiceMethode, AArguments);
}

void TSoucheService::Attacher(TConcentrateurDInterface* AConcentrateur) {
  FConcentrateur = AConcentrateur;
  SetConteneur(AConcentrateur->InterfaceObjet());
}

// ---- proxies ----

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(const TGUID& AService)
    : objectdb::TProxyServiceInvocable(AService) {}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
  FDifferee.reset();
  SetNombreMethodes(0);
  FConcentrateur.reset();
}

void TProxyGeneriqueServiceInvocable::SetNombreMethodes(Integer AValeur) {
  Etablir();
  const size_t n = static_cast<size_t>(std::max(AValeur, 0));
  if (n < FInfoMethodes.size()) FInfoMethodes.resize(n);
  while (FInfoMethodes.size() < n)
    FInfoMethodes.emplace_back(core::Creer<TInfoMethodeServiceInvocable>(false).release());
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::InfoMethodes(Integer AIndice) const {
  Etablir();
  if (AIndice < 0 || AIndice >= NombreMethodes()) return nullptr;
  return FInfoMethodes[static_cast<size_t>(AIndice)].get();
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::GetInfoMethode(const String& ANom) const {
  Etablir();
  for (const auto& m : FInfoMethodes)
    if (MemeNom(m->FNom, ANom)) return m.get();
  return nullptr;
}

TInfoMethodeServiceInvocable& TProxyGeneriqueServiceInvocable::MethodeAppelee(Integer AIndiceMethode) const {
  Etablir();
  // The three of IInterface never travel.
  if (AIndiceMethode <= 2 || AIndiceMethode >= NombreMethodes()) throw EIndiceMethodeInvalide(AIndiceMethode);
  return *FInfoMethodes[static_cast<size_t>(AIndiceMethode)];
}

void TProxyGeneriqueServiceInvocable::CreerConcentrateur() {
  Etablir();
  FConcentrateur.reset();
  const TInfoNativeContrat* natif = InfoNativeDe(GetService());
  if (!natif || !natif->CreerSouche || natif->Descripteur->NombreSlots != NombreMethodes()) return;
  std::vector<Word> tailles;
  for (const auto& m : FInfoMethodes) tailles.push_back(m->FTaillePile);
  FConcentrateur.reset(
      core::Creer<TConcentrateurServiceInvocable>(*this, natif->CreerSouche(), std::move(tailles), GetService()).release());
  FConcentrateur->SetConteneur(static_cast<objectdb::IProxyServiceInvocable*>(this));
}

bool TProxyGeneriqueServiceInvocable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  if (objectdb::TProxyServiceInvocable::GetInterfacePropre(AIID, AObjet)) return true;
  if (AIID == GetService()) Etablir();
  if (FConcentrateur && AIID == GetService()) {
    // Counted on the proxy, which the stub's references keep alive.
    *AObjet = FConcentrateur->InterfaceService();
    AddRef();
    return true;
  }
  return false;
}

void TProxyGeneriqueServiceInvocable::InvoquerADistance(Integer AIndiceMethode, void* const* AArguments) {
  const TInfoMethodeServiceInvocable& m = MethodeAppelee(AIndiceMethode);
  auto invocateur = GetInvocateur();
  if (!invocateur) throw core::EResultat(u"Service sans invocateur : " + GetService().EnTexte16());
  const Integer n = m.NombreParametres();
  TVecteurArguments vecteur{&m.InfoParametres(), AArguments};
  core::TMemoryStream flux;
  flux.Donnees().reserve(kTailleFluxAppel);
  const platform::GardeSortie effacer([&flux] { EffacerFlux(flux); });
  auto contexte = invocateur->GetContexteSerialisation();
  TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, contexte.Get()).release());
  THolders h(m, *this);
  for (Integer k = 0; k < n; ++k) {
    auto& p = *m.Parametre(k);
    if (!Entrant(p)) continue;
    p.FSerialisateur->LireAutresParametresSurPile(&vecteur, n, h[k]);
    p.CopierMemoireEx(AArguments[k], h[k]->AdresseValeur(), false);
    p.ConteneurVersFormateurEx(h[k], f.get(), false);
  }
  Invoquer(AIndiceMethode, flux, m.FAutorisationsSpeciales);
  for (Integer k = n; k-- > 0;) {
    auto& p = *m.Parametre(k);
    if (!Sortant(p)) continue;
    p.FormateurVersConteneurEx(h[k], f.get(), p.RetourSurPlace());
    p.CopierMemoireEx(h[k]->AdresseValeur(), AArguments[k], false);
    p.FSerialisateur->EcrireAutresParametresSurPile(&vecteur, n, h[k]);
  }
}

void TProxyGeneriqueServiceInvocable::InvoquerLocalement(Integer AIndiceMethode,
                                                         core::IInterface* AContexteSerialisation,
                                                         core::TStream& ADonnees) {
  const TInfoMethodeServiceInvocable& m = MethodeAppelee(AIndiceMethode);
  const TInfoNativeContrat* natif = InfoNativeDe(GetService());
  auto impl = GetServiceImpl();
  if (!natif || !natif->Distribuer || !impl)
    throw core::EResultat(u"Service sans implémentation : " + GetService().EnTexte16());
  const Integer n = m.NombreParametres();
  ADonnees.SetPosition(0);
  TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&ADonnees, AContexteSerialisation).release());
  THolders h(m, *this);
  h.FLiberer = true;
  std::vector<void*> arguments(static_cast<size_t>(n));
  for (Integer k = 0; k < n; ++k) {
    auto& p = *m.Parametre(k);
    if (Entrant(p)) p.FormateurVersConteneurEx(h[k], f.get(), false);
    arguments[static_cast<size_t>(k)] = h[k]->AdresseValeur();
  }
  natif->Distribuer(impl.Get(), AIndiceMethode, arguments.data());
  ADonnees.SetSize(0);
  ADonnees.SetPosition(0);
  TVecteurArguments vecteur{&m.InfoParametres(), arguments.data()};
  for (Integer k = n; k-- > 0;) {
    auto& p = *m.Parametre(k);
    if (!Sortant(p)) continue;
    p.FSerialisateur->LireAutresParametresSurPile(&vecteur, n, h[k]);
    p.ConteneurVersFormateurEx(h[k], f.get(), p.RetourSurPlace());
  }
}

void TProxyGeneriqueServiceInvocable::SerialiserTout(core::IFormatter* AFormatter,
                                                     core::TypeClasseFormatSerialisation AFormat) {
  Etablir();
  objectdb::TProxyServiceInvocable::SerialiserTout(AFormatter, AFormat);
  objectdb::VerifierLu(AFormatter->WriteString(FNomService));
  objectdb::VerifierLu(AFormatter->WriteInteger(NombreMethodes()));
  for (const auto& m : FInfoMethodes) AFormatter->SerialiserObjet(m.get(), AFormat);
}

void TProxyGeneriqueServiceInvocable::DeserialiserTout(core::IFormatter* AFormatter,
                                                       core::TypeClasseFormatSerialisation AFormat) {
  // What a peer describes is data: only the description classes are made.
  std::optional<TFormateurInvocation::TRestriction> restriction;
  if (auto* fi = dynamic_cast<TFormateurInvocation*>(AFormatter)) restriction.emplace(*fi, &ClassesDescriptionsProxies());
  FDifferee.reset();  // all of it is read again
  objectdb::TProxyServiceInvocable::DeserialiserTout(AFormatter, AFormat);
  Integer n = 0;
  objectdb::VerifierLu(AFormatter->ReadString(FNomService));
  objectdb::VerifierLu(AFormatter->ReadInteger(n));
  // A method description takes at least its class name and its fixed part.
  if (n < 0) throw core::EReadError();
  if (core::TStream* s = AFormatter->GetStream(); s && static_cast<int64_t>(n) * 16 > s->Restant())
    throw core::EReadError();
  SetNombreMethodes(0);
  FConcentrateur.reset();
  for (Integer i = 0; i < n; ++i) {
    core::TPossede<core::TObject> lu = AFormatter->DeserialiserObjet(AFormat);
    auto m = core::PossedeComme<TInfoMethodeServiceInvocable>(lu);
    if (!m) throw EDescriptionRefusee(u"Description de méthode attendue dans le proxy de " + FNomService);
    FInfoMethodes.push_back(std::move(m));
  }
  CreerConcentrateur();
  TReceptionProxies::Remettre(*this);
}

namespace {
thread_local TReceptionProxies* tReception = nullptr;
}  // namespace

TReceptionProxies::TReceptionProxies(TRecepteur ARecepteur) : FRecepteur(std::move(ARecepteur)), FPrecedente(tReception) {
  tReception = this;
}

TReceptionProxies::~TReceptionProxies() { tReception = FPrecedente; }

void TReceptionProxies::Remettre(TProxyGeneriqueServiceInvocable& AProxy) {
  TReceptionProxies* r = tReception;
  if (!r) return;
  // Proxies the receiver reads in turn are its own business.
  tReception = nullptr;
  try {
    r->FRecepteur(AProxy);
  } catch (...) {
    tReception = r;
    throw;
  }
  tReception = r;
}

void TProxyGeneriqueServiceInvocable::TracerDeclaration(core::IFormatter* AFormatter,
                                                        core::TypeClasseFormatSerialisation AFormat) {
  Etablir();
  objectdb::TProxyServiceInvocable::TracerDeclaration(AFormatter, AFormat);
  AFormatter->WriteStartingBlock(u"NomService");
  AFormatter->WriteString(FNomService);
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(u"Methodes");
  for (size_t i = 3; i < FInfoMethodes.size(); ++i) {
    AFormatter->WriteStartingBlock(u"Methode");
    FInfoMethodes[i]->TracerDeclaration(AFormatter, AFormat);
    AFormatter->WriteEndingBlock();
  }
  AFormatter->WriteEndingBlock();
}

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(const TInfoNativeContrat& AInfoService) {
  ChargerDepuisInfoRtti(AInfoService);
}

void TProxyAutoServiceInvocable::ChargerDepuisInfoRtti(const TInfoNativeContrat& AInfoService) {
  const auto& d = *AInfoService.Descripteur;
  SetService(d.Guid);
  FNomService = U16(d.Nom);
  RemplirDepuisContrat(AInfoService);
  CreerConcentrateur();
}

namespace {
// Slot s of the contract as its description gives it.
std::unique_ptr<TInfoMethodeServiceInvocable, core::TLibereur> MethodeDuContrat(const TInfoNativeContrat& AInfoService,
                                                                                Integer s) {
  const auto& op = AInfoService.Descripteur->Operations[s];
  std::unique_ptr<TInfoMethodeServiceInvocable, core::TLibereur> r(core::Creer<TInfoMethodeServiceInvocable>(false).release());
  auto& m = *r;
  m.FNom = U16(op.Nom);
  m.FTaillePile = op.TaillePile;
  m.FResultatDansEax = op.ResultatDansEax;
  m.FOffsetInterface = op.OffsetInterface;
  m.FAutorisationsSpeciales = 0;
  if (s < 3 || op.Incomplete) return r;
  const TFabriqueSerialisateur* fabriques = AInfoService.Serialisateurs ? AInfoService.Serialisateurs[s] : nullptr;
  for (uint16_t k = 0; k < op.NombreParametres; ++k) {
    const auto& p = op.Parametres[k];
    TRef<core::ISerialisateurParametre> ser;
    if (fabriques && fabriques[k]) ser = fabriques[k]();
    m.FInfoParametres->Ajouter(std::unique_ptr<core::TInfoParametreServiceInvocable, core::TLibereur>(
        core::Creer<core::TInfoParametreServiceInvocable>(U16(p.Nom), p.Offset,
                                                          core::TypeModesParametre::DepuisOctets(&p.Modes), ser)
            .release()));
  }
  return r;
}
}  // namespace

void TProxyGeneriqueServiceInvocable::RemplirDepuisContrat(const TInfoNativeContrat& AInfoService) {
  const auto& d = *AInfoService.Descripteur;
  FDifferee.reset();
  SetNombreMethodes(0);
  FInfoMethodes.reserve(d.NombreSlots);
  for (Integer s = 0; s < d.NombreSlots; ++s) FInfoMethodes.push_back(MethodeDuContrat(AInfoService, s));
}

TRef<TProxyAutoServiceInvocable> CreerProxyAuto(const TGUID& AService) {
  const TInfoNativeContrat* natif = InfoNativeDe(AService);
  if (!natif) throw objectdb::EServiceNonRecense(AService);
  return core::CreerRef<TProxyAutoServiceInvocable>(*natif);
}

// ---- checking a received proxy ----

namespace {

std::vector<uint8_t> ImageSerialisateur(core::ISerialisateurParametre* s) {
  core::TMemoryStream flux;
  TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, nullptr).release());
  f->SerialiserInterface(s, core::TFSComplet::Format());
  return std::move(flux.Donnees());
}

// The schema names a table as the contracts do ("CategorieCahierDeTexte"),
// the school base stores it upper case: the names compare ignoring ASCII case.
bool MemeNomDeTable(const String& ANomDonnee, const char* ANomSchema) {
  const String schema = U16(ANomSchema);
  return ANomDonnee.size() == schema.size() &&
         std::equal(ANomDonnee.begin(), ANomDonnee.end(), schema.begin(), [](char16_t a, char16_t b) {
           auto majuscule = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
           return majuscule(a) == majuscule(b);
         });
}

// Why the received serializer ARecu cannot stand for the local parameter.
String Inadapte(core::ISerialisateurParametre* ARecu, const model::contracts::DescripteurParametre& ALocal,
                TFabriqueSerialisateur AFabrique, TRef<core::ISerialisateurParametre>& ARemplacant,
                TImagesSerialisateurs* AImages) {
  using S = model::contracts::TypeSerialisateur;
  TRef<core::ISerialisateurParametre> local = AFabrique ? AFabrique() : TRef<core::ISerialisateurParametre>();
  const bool nombreLocal = local && local->TailleMemoire() == 4 &&
                           dynamic_cast<core::TSerialisateurParametreRaw*>(local->SerialisateurNatif());
  core::TSerialisateurParametre* natif = ARecu->SerialisateurNatif();
  if (dynamic_cast<TSerialisateurParametreCardinal*>(natif))
    return nombreLocal ? String() : u"numéro sur un paramètre qui n'est pas un nombre de 32 bits";
  if (auto* a = dynamic_cast<TSerialisateurArticle*>(natif)) {
    if (ALocal.Serialisateur != S::Article || !ALocal.Table) return u"article sur un paramètre qui n'est pas une ligne";
    if (!a->NetXi() || !MemeNomDeTable(a->NetXi()->NomDonnee(), ALocal.Table)) return u"article d'une autre table";
    if (a->TailleMemoire() != TailleDeclareeArticle(*a->NetXi()->Xi())) return u"taille d'article différente";
    return {};
  }
  if (!local) return u"type sans sérialiseur dans ce programme";
  // An array whose elements are declared record numbers: this program's
  // array, holding the received numbers' serializer. Numbers of a table the
  // peer does not store travel as plain values: the same bytes as the type.
  // Numbers whose table the call's genre chooses hold the plain values of
  // the array too, their genre taken from the parameter the schema names.
  bool localModifie = false;
  if (auto* tableau = dynamic_cast<core::TSerialisateurParametreTableau*>(natif); tableau && ALocal.Elements) {
    auto elements = tableau->SerialisateurElements();
    core::TSerialisateurParametre* e = elements ? elements->SerialisateurNatif() : nullptr;
    if (dynamic_cast<TSerialisateurParametreCardinal*>(e)) {
      auto* localTableau = dynamic_cast<core::TSerialisateurParametreTableau*>(local->SerialisateurNatif());
      auto* genre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(e);
      const S attendu = genre ? S::NumeroEtGenreArticle : S::NumeroArticle;
      if (ALocal.Serialisateur != attendu || !localTableau) return u"éléments d'un tableau qui ne sont pas des numéros";
      if (genre) {
        if (!ALocal.ParametreGenre || !genre->InfoParametreGenre() ||
            !MemeNom(genre->InfoParametreGenre()->FNom, U16(ALocal.ParametreGenre)))
          return u"numéros d'un tableau dont le genre est un autre paramètre";
        genre->SetElementDeTableau();
      }
      localTableau->SetSerialisateurElements(elements);
      localModifie = true;
    }
  }
  // Unchanged, the local one is written as every product of its factory.
  std::vector<uint8_t> imagePropre;
  if (localModifie || !AImages) imagePropre = ImageSerialisateur(local.Get());
  const std::vector<uint8_t>& imageLocale = localModifie || !AImages ? imagePropre : AImages->ImageDe(AFabrique);
  if (ImageSerialisateur(ARecu) != imageLocale) return u"sérialiseur différent de celui du type";
  // The same bytes, and this one can hold the values here.
  ARemplacant = local;
  if (AImages && !localModifie) AImages->NoterProduit(local, AFabrique);
  return {};
}

}  // namespace

const std::vector<uint8_t>& TImagesSerialisateurs::ImageDe(TFabriqueSerialisateur AFabrique) {
  auto it = FImages.find(AFabrique);
  if (it == FImages.end()) it = FImages.emplace(AFabrique, ImageSerialisateur(AFabrique().Get())).first;
  return it->second;
}

void TImagesSerialisateurs::NoterProduit(const TRef<core::ISerialisateurParametre>& ASerialisateur,
                                         TFabriqueSerialisateur AFabrique) {
  FProduits.insert_or_assign(ASerialisateur.Get(), TProduit{ASerialisateur, AFabrique});
}

const std::vector<uint8_t>* TImagesSerialisateurs::ImageProduit(core::ISerialisateurParametre* ASerialisateur) {
  const auto it = FProduits.find(ASerialisateur);
  return it == FProduits.end() ? nullptr : &ImageDe(it->second.Fabrique);
}

String VerifierProxyRecu(TProxyGeneriqueServiceInvocable& AProxy, TImagesSerialisateurs* AImages) {
  const TInfoNativeContrat* natif = InfoNativeDe(AProxy.GetService());
  if (!natif) return u"service absent du schéma " + AProxy.GetService().EnTexte16();
  const auto& d = *natif->Descripteur;
  if (AProxy.NombreMethodes() != d.NombreSlots)
    return core::FormaterMessage(u"%s : %d méthodes au lieu de %d",
                                 {U16(d.Nom), core::Int64(AProxy.NombreMethodes()), core::Int64(d.NombreSlots)});
  std::vector<std::pair<core::TInfoParametreServiceInvocable*, TRef<core::ISerialisateurParametre>>> remplacants;
  for (Integer s = 3; s < d.NombreSlots; ++s) {
    const auto& op = d.Operations[s];
    const auto& m = *AProxy.InfoMethodes(s);
    const String ou = U16(d.Nom) + u"." + U16(op.Nom);
    if (!MemeNom(m.FNom, U16(op.Nom))) return ou + u" : méthode " + m.FNom + u" à sa place";
    if (op.Incomplete) continue;
    if (m.FTaillePile != op.TaillePile || m.FResultatDansEax != op.ResultatDansEax) return ou + u" : pile différente";
    if (m.NombreParametres() != op.NombreParametres) return ou + u" : nombre de paramètres différent";
    for (uint16_t k = 0; k < op.NombreParametres; ++k) {
      const auto& pd = op.Parametres[k];
      auto& p = *m.Parametre(k);
      uint8_t modes = 0;
      p.FModes.VersOctets(&modes);
      if (!MemeNom(p.FNom, U16(pd.Nom)) || p.FOffset != pd.Offset || modes != pd.Modes)
        return ou + u" : paramètre " + p.FNom + u" différent de " + U16(pd.Nom);
      // A type neither side can put on the wire: this operation alone is
      // unusable remotely (its call says so), the rest of the service is not.
      if (!p.FSerialisateur) continue;
      const TFabriqueSerialisateur* fab = natif->Serialisateurs ? natif->Serialisateurs[s] : nullptr;
      TRef<core::ISerialisateurParametre> remplacant;
      if (String pourquoi = Inadapte(p.FSerialisateur.Get(), pd, fab ? fab[k] : nullptr, remplacant, AImages);
          !pourquoi.empty())
        return ou + u" : paramètre " + p.FNom + u" : " + pourquoi;
      if (remplacant) remplacants.emplace_back(&p, remplacant);
    }
  }
  for (auto& [p, s] : remplacants) p->SetSerialisateur(s);
  return {};
}

// ---- descriptions made at first use ----

// What a proxy keeps of its descriptions while they wait: the contract they
// are made from, then only where they differ from it.
struct TProxyGeneriqueServiceInvocable::TDescriptionDifferee {
  using PMethode = std::unique_ptr<TInfoMethodeServiceInvocable, core::TLibereur>;
  struct TEcartMethode {
    Integer Slot;
    bool AvecNom;
    String Nom;
    Integer Autorisations;
    Integer OffsetInterface;
  };
  // A serializer per number or row of a table, mostly: names that differ
  // are rare and kept apart.
  struct TEcartParametre {
    Integer Slot;
    Integer Indice;
    TRef<core::ISerialisateurParametre> Serialisateur;  // nil: none
  };
  struct TNomParametre {
    Integer Slot;
    Integer Indice;
    String Nom;
  };
  const TInfoNativeContrat* Natif = nullptr;
  // Every method's interface offset, when they all share it (a received
  // description carries none).
  bool OffsetsCommuns = false;
  Integer OffsetCommun = 0;
  std::vector<std::pair<Integer, PMethode>> MethodesEntieres;
  std::vector<TEcartMethode> Methodes;
  std::vector<TEcartParametre> Parametres;
  std::vector<TNomParametre> NomsParametres;
  // Changes asked while waiting, by slot, in the order asked; only on a
  // description that is the contract's own (nothing else above).
  std::vector<std::pair<Integer, TModificationMethode>> Modifications;
  // The copy the changes of one slot are checked on, while they come in a
  // row, and the name they last gave it (naming a slot is dear).
  Integer SlotCopie = -1;
  PMethode Copie;
  String NomCopie;
  void LibererCopie() {
    Copie.reset();
    SlotCopie = -1;
    String().swap(NomCopie);
  }
  bool CommeLeContrat() const {
    return !OffsetsCommuns && MethodesEntieres.empty() && Methodes.empty() && Parametres.empty() &&
           NomsParametres.empty();
  }
};

Integer TProxyGeneriqueServiceInvocable::SlotEnAttente(const String& AMethode) const {
  const auto& d = *FDifferee->Natif->Descripteur;
  for (Integer s = 0; s < d.NombreSlots; ++s)
    if (MemeNom(U16(d.Operations[s].Nom), AMethode)) return s;
  return -1;
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::MethodeOuCopie(const String& AMethode,
                                                                              Integer& ASlot) const {
  if (!FDifferee || !FDifferee->CommeLeContrat()) return GetInfoMethode(AMethode);
  TDescriptionDifferee& d = *FDifferee;
  if (d.Copie && AMethode == d.NomCopie) {
    ASlot = d.SlotCopie;
    return d.Copie.get();
  }
  ASlot = SlotEnAttente(AMethode);
  if (ASlot < 0) return nullptr;
  if (!d.Copie || d.SlotCopie != ASlot) {
    d.LibererCopie();
    d.Copie = MethodeDuContrat(*d.Natif, ASlot);
    d.SlotCopie = ASlot;
    for (const auto& [slot, modification] : d.Modifications)
      if (slot == ASlot) modification(*d.Copie);
  }
  d.NomCopie = AMethode;
  return d.Copie.get();
}

void TProxyGeneriqueServiceInvocable::ChargerEnAttente(const TInfoNativeContrat& AInfoService) {
  const auto& d = *AInfoService.Descripteur;
  SetService(d.Guid);
  FNomService = U16(d.Nom);
  FDifferee.reset();
  SetNombreMethodes(0);
  FInfoMethodes.shrink_to_fit();
  FConcentrateur.reset();
  auto attente = std::make_unique<TDescriptionDifferee>();
  attente->Natif = &AInfoService;
  FDifferee = std::move(attente);
}

TRef<TProxyAutoServiceInvocable> CreerProxyAutoEnAttente(const TGUID& AService) {
  const TInfoNativeContrat* natif = InfoNativeDe(AService);
  if (!natif) throw objectdb::EServiceNonRecense(AService);
  auto proxy = core::CreerRef<TProxyAutoServiceInvocable>();
  proxy->ChargerEnAttente(*natif);
  return proxy;
}

bool TProxyGeneriqueServiceInvocable::ModifierMethode(const String& AMethode, const TModificationMethode& AModification) {
  Integer slot = -1;
  TInfoMethodeServiceInvocable* m = MethodeOuCopie(AMethode, slot);
  if (!m) return false;
  if (slot < 0) {
    AModification(*m);
    return true;
  }
  // On the copy, raises here what the change refuses, as on the method
  // itself; a copy a refused change may have left half done is not kept.
  try {
    AModification(*m);
  } catch (...) {
    FDifferee->LibererCopie();
    throw;
  }
  // Kept until the first use, often for the whole process: little slack.
  auto& modifications = FDifferee->Modifications;
  if (modifications.size() == modifications.capacity())
    modifications.reserve(modifications.size() + 1 + modifications.size() / 8);
  modifications.emplace_back(slot, AModification);
  return true;
}

bool TProxyGeneriqueServiceInvocable::ConsulterMethode(
    const String& AMethode, const std::function<void(const TInfoMethodeServiceInvocable&)>& AConsultation) const {
  Integer slot = -1;
  const TInfoMethodeServiceInvocable* m = MethodeOuCopie(AMethode, slot);
  if (!m) return false;
  AConsultation(*m);
  return true;
}

namespace {

// A serializer the contract's own can stand for: the same description,
// holding native values (one read from a stream does not). b is what
// AFabriqueB made, untouched: its image may come from AImages.
bool MemeSerialisateur(core::ISerialisateurParametre* a, core::ISerialisateurParametre* b,
                       TFabriqueSerialisateur AFabriqueB, TImagesSerialisateurs* AImages) {
  if (!a || !b) return a == b;
  core::TSerialisateurParametre* na = a->SerialisateurNatif();
  core::TSerialisateurParametre* nb = b->SerialisateurNatif();
  if (!na || !nb || !na->AvecTypeNatif() || !nb->AvecTypeNatif() || typeid(*na) != typeid(*nb)) return false;
  if (AImages && AFabriqueB) {
    const std::vector<uint8_t>& imageB = AImages->ImageDe(AFabriqueB);
    if (const std::vector<uint8_t>* imageA = AImages->ImageProduit(a)) return *imageA == imageB;
    return ImageSerialisateur(a) == imageB;
  }
  return ImageSerialisateur(a) == ImageSerialisateur(b);
}

// Whether a serializer, or one it holds (an array's elements, a record's
// fields), takes its genre from a parameter of AMethode.
bool GenreDansLaMethode(core::ISerialisateurParametre* ASerialisateur, const TInfoMethodeServiceInvocable& AMethode,
                        int AProfondeur = 0) {
  core::TSerialisateurParametre* n = ASerialisateur ? ASerialisateur->SerialisateurNatif() : nullptr;
  if (!n || AProfondeur > 16) return false;
  if (auto* g = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(n))
    return AMethode.IndiceParametre(g->InfoParametreGenre()) >= 0;
  if (auto* t = dynamic_cast<core::TSerialisateurParametreTableau*>(n))
    return GenreDansLaMethode(t->SerialisateurElements().Get(), AMethode, AProfondeur + 1);
  if (auto* r = dynamic_cast<core::TSerialisateurParametreRecord*>(n))
    for (Integer k = 0; k < r->InfoChamps().GetNombreParametres(); ++k)
      if (GenreDansLaMethode(r->InfoChamps().GetInfoParametre(k)->FSerialisateur.Get(), AMethode, AProfondeur + 1))
        return true;
  return false;
}

// A method whose description the contract gives only in part: its stack,
// its parameters' places and modes, or their classes differ.
bool MethodeAGarder(const TInfoMethodeServiceInvocable& m, const TInfoMethodeServiceInvocable& r) {
  if (typeid(m) != typeid(r) || typeid(m.InfoParametres()) != typeid(r.InfoParametres())) return true;
  if (m.FTaillePile != r.FTaillePile || m.FResultatDansEax != r.FResultatDansEax) return true;
  if (m.NombreParametres() != r.NombreParametres()) return true;
  for (Integer k = 0; k < m.NombreParametres(); ++k) {
    const auto& p = *m.Parametre(k);
    const auto& q = *r.Parametre(k);
    if (typeid(p) != typeid(q) || p.FOffset != q.FOffset || !(p.FModes == q.FModes) ||
        p.FNePasLibererLaValeur != q.FNePasLibererLaValeur || p.FOffsetNatif != q.FOffsetNatif)
      return true;
    // A number and genre naming a parameter of this very method points
    // into it: the method goes whole.
    if (GenreDansLaMethode(p.FSerialisateur.Get(), m)) return true;
  }
  return false;
}

}  // namespace

void TProxyGeneriqueServiceInvocable::DifererDescription(TImagesSerialisateurs* AImages) {
  if (FDifferee) {
    FDifferee->LibererCopie();
    return;
  }
  const TInfoNativeContrat* natif = InfoNativeDe(GetService());
  if (!natif || natif->Descripteur->NombreSlots != NombreMethodes()) return;
  // Proxies are detached: this one is freed here.
  std::unique_ptr<TProxyAutoServiceInvocable, core::TLibereur> reference(core::Creer<TProxyAutoServiceInvocable>().release());
  TProxyGeneriqueServiceInvocable& ref = *reference;
  ref.RemplirDepuisContrat(*natif);
  auto d = std::make_unique<TDescriptionDifferee>();
  d->Natif = natif;
  d->OffsetsCommuns = true;
  d->OffsetCommun = FInfoMethodes.empty() ? 0 : FInfoMethodes.front()->FOffsetInterface;
  for (const auto& m : FInfoMethodes) d->OffsetsCommuns = d->OffsetsCommuns && m->FOffsetInterface == d->OffsetCommun;
  for (size_t s = 0; s < FInfoMethodes.size(); ++s) {
    const Integer slot = static_cast<Integer>(s);
    auto& m = FInfoMethodes[s];
    const TInfoMethodeServiceInvocable& r = *ref.FInfoMethodes[s];
    if (MethodeAGarder(*m, r)) {
      d->MethodesEntieres.emplace_back(slot, std::move(m));
      continue;
    }
    const bool offset = !d->OffsetsCommuns && m->FOffsetInterface != r.FOffsetInterface;
    if (m->FNom != r.FNom || m->FAutorisationsSpeciales != r.FAutorisationsSpeciales || offset)
      d->Methodes.push_back({slot, m->FNom != r.FNom, m->FNom != r.FNom ? m->FNom : String(),
                             m->FAutorisationsSpeciales, m->FOffsetInterface});
    // The reference's serializers are its contract's factories' products.
    const TFabriqueSerialisateur* fabriques = natif->Serialisateurs ? natif->Serialisateurs[s] : nullptr;
    for (Integer k = 0; k < m->NombreParametres(); ++k) {
      const auto& p = *m->Parametre(k);
      const auto& q = *r.Parametre(k);
      if (p.FNom != q.FNom) d->NomsParametres.push_back({slot, k, p.FNom});
      if (!MemeSerialisateur(p.FSerialisateur.Get(), q.FSerialisateur.Get(), fabriques ? fabriques[k] : nullptr,
                             AImages))
        d->Parametres.push_back({slot, k, p.FSerialisateur});
    }
  }
  FConcentrateur.reset();
  FInfoMethodes.clear();
  FInfoMethodes.shrink_to_fit();
  d->Methodes.shrink_to_fit();
  d->Parametres.shrink_to_fit();
  d->NomsParametres.shrink_to_fit();
  d->MethodesEntieres.shrink_to_fit();
  FDifferee = std::move(d);
}

void TProxyGeneriqueServiceInvocable::EtablirDescription() const {
  auto& soi = const_cast<TProxyGeneriqueServiceInvocable&>(*this);
  std::unique_ptr<TDescriptionDifferee> d = std::move(soi.FDifferee);
  try {
    soi.RemplirDepuisContrat(*d->Natif);
    for (auto& m : soi.FInfoMethodes)
      if (d->OffsetsCommuns) m->FOffsetInterface = d->OffsetCommun;
    for (const auto& e : d->Methodes) {
      auto& m = *soi.FInfoMethodes[static_cast<size_t>(e.Slot)];
      if (e.AvecNom) m.FNom = e.Nom;
      m.FAutorisationsSpeciales = e.Autorisations;
      if (!d->OffsetsCommuns) m.FOffsetInterface = e.OffsetInterface;
    }
    for (const auto& e : d->Parametres)
      soi.FInfoMethodes[static_cast<size_t>(e.Slot)]->Parametre(e.Indice)->SetSerialisateur(e.Serialisateur);
    for (const auto& e : d->NomsParametres) soi.FInfoMethodes[static_cast<size_t>(e.Slot)]->Parametre(e.Indice)->FNom = e.Nom;
    for (const auto& [slot, modification] : d->Modifications) modification(*soi.FInfoMethodes[static_cast<size_t>(slot)]);
    // After the rest: a failure above leaves them to the waiting description.
    for (auto& [slot, m] : d->MethodesEntieres) soi.FInfoMethodes[static_cast<size_t>(slot)] = std::move(m);
    soi.CreerConcentrateur();
  } catch (...) {
    soi.FInfoMethodes.clear();
    soi.FConcentrateur.reset();
    soi.FDifferee = std::move(d);
    throw;
  }
}

// ---- order ----

namespace {
void EcrireFlux(core::IFormatter* f, core::TMemoryStream& flux) {
  const auto& d = flux.Donnees();
  objectdb::VerifierLu(f->WriteCardinal(static_cast<Cardinal>(d.size())));
  if (!d.empty()) objectdb::VerifierLu(f->WriteBuffer(d.data(), static_cast<Integer>(d.size())));
}
void LireFlux(core::IFormatter* f, core::TMemoryStream& flux) {
  Cardinal n = 0;
  objectdb::VerifierLu(f->ReadCardinal(n));
  core::TStream* s = f->GetStream();
  if (s && static_cast<int64_t>(n) > s->Restant()) throw core::EReadError();
  std::vector<uint8_t> octets(n);
  if (n) objectdb::VerifierLu(f->ReadBuffer(octets.data(), static_cast<Integer>(n)));
  flux.Clear();
  flux.Donnees() = std::move(octets);
}
}  // namespace

TOrdreInvocationService::TOrdreInvocationService(objectdb::TInterlocuteur* AInterlocuteur)
    : objectdb::TOrdreReseau(AInterlocuteur) {}

void TOrdreInvocationService::SerialiserRequete(core::IFormatter* AFormatter,
                                                core::TypeClasseFormatSerialisation AFormat) {
  objectdb::TOrdreReseau::SerialiserRequete(AFormatter, AFormat);
  objectdb::VerifierLu(AFormatter->WriteGUID(FIdentifiantCible));
  objectdb::VerifierLu(AFormatter->WriteGUID(FService));
  objectdb::VerifierLu(AFormatter->WriteInteger(FIndiceMethode));
  EcrireFlux(AFormatter, FDonnees);
}

void TOrdreInvocationService::DeserialiserRequete(core::IFormatter* AFormatter,
                                                  core::TypeClasseFormatSerialisation AFormat) {
  objectdb::TOrdreReseau::DeserialiserRequete(AFormatter, AFormat);
  objectdb::VerifierLu(AFormatter->ReadGUID(FIdentifiantCible));
  objectdb::VerifierLu(AFormatter->ReadGUID(FService));
  objectdb::VerifierLu(AFormatter->ReadInteger(FIndiceMethode));
  LireFlux(AFormatter, FDonnees);
}

void TOrdreInvocationService::SerialiserReponse(core::IFormatter* AFormatter,
                                                core::TypeClasseFormatSerialisation AFormat) {
  objectdb::TOrdreReseau::SerialiserReponse(AFormatter, AFormat);
  EcrireFlux(AFormatter, FDonnees);
}

void TOrdreInvocationService::DeserialiserReponse(core::IFormatter* AFormatter,
                                                  core::TypeClasseFormatSerialisation AFormat) {
  objectdb::TOrdreReseau::DeserialiserReponse(AFormatter, AFormat);
  LireFlux(AFormatter, FDonnees);
}

TRef<core::IResultat> TOrdreInvocationService::TraiterOrdre() {
  core::IInterface* objet = objectdb::TGestionnaireIdentificationReseau::AccederObjetReseau(FIdentifiantCible);
  auto* liste = objet ? dynamic_cast<objectdb::TListeProxiesServicesInvocables*>(objet) : nullptr;
  if (!liste)
    throw core::EResultat(core::FormaterMessage(u"Liste de services inconnue %s", {FIdentifiantCible.EnTexte16()}));
  auto proxy = liste->GetProxy(FService);
  // A service registered for this process only is never run for a peer.
  if (proxy->GetVisibilite() == kVisibiliteLocaleSeulement)
    throw objectdb::EServiceNonRecense(FService);
  FDonnees.SetPosition(0);
  proxy->InvoquerLocalement(FIndiceMethode, FInterlocuteur ? FInterlocuteur->FContexteSerialisation.Get() : nullptr,
                            FDonnees);
  return {};
}

// ---- invoker ----

TNetInvocateurService::TNetInvocateurService(objectdb::TInterlocuteur* AInterlocuteur, const TGUID& AIdentifiantCible,
                                             Cardinal ATypeDeClient)
    : core::TObjetInterfacable(true),
      FInterlocuteur(AInterlocuteur),
      FIdentifiantCible(AIdentifiantCible),
      FTypeDeClient(ATypeDeClient) {}

bool TNetInvocateurService::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<objectdb::IInvocateurService>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TRef<core::IInterface> TNetInvocateurService::GetContexteSerialisation() {
  return FInterlocuteur ? FInterlocuteur->FContexteSerialisation : TRef<core::IInterface>();
}

void TNetInvocateurService::Invoquer(const TGUID& AService, Integer AIndiceMethode, core::TStream& ADonnees,
                                     Integer AAutorisations) {
  std::unique_ptr<TOrdreInvocationService, core::TLibereur> ordre(
      core::Creer<TOrdreInvocationService>(FInterlocuteur).release());
  ordre->SetTemporaire(false);
  const platform::GardeSortie effacer([&ordre] { EffacerFlux(ordre->FDonnees); });
  ordre->FIdentifiantCible = FIdentifiantCible;
  ordre->FService = AService;
  ordre->FIndiceMethode = AIndiceMethode;
  ADonnees.SetPosition(0);
  ordre->FDonnees.CopyFrom(ADonnees, ADonnees.GetSize());
  auto r = ordre->Executer(objectdb::TComportementSynchrone::Classe(), FAutorisationsDeBase | AAutorisations);
  // A transport failure leaves the request in the order: it is no answer.
  if (r && r->GetEstUneErreur()) throw core::EResultat(r);
  ADonnees.SetSize(0);
  ADonnees.SetPosition(0);
  ordre->FDonnees.SetPosition(0);
  ADonnees.CopyFrom(ordre->FDonnees, ordre->FDonnees.GetSize());
  ADonnees.SetPosition(0);
}

TRef<objectdb::IInvocateurService> CreerInvocateurService(objectdb::TInterlocuteur* AInterlocuteur,
                                                          const TGUID& AIdentifiantCible, Cardinal ATypeDeClient) {
  return TRef<objectdb::IInvocateurService>(
      core::Creer<TNetInvocateurService>(AInterlocuteur, AIdentifiantCible, ATypeDeClient).release());
}

TRef<objectdb::IInvocateurService> CreerInvocateurServiceExecutable(objectdb::TInterlocuteur* AInterlocuteur,
                                                                    Cardinal ATypeDeClient) {
  return CreerInvocateurService(AInterlocuteur, objectdb::kIdentifiantListeProxiesExecutable, ATypeDeClient);
}

void DeclarerClassesInvocation() {
  static const bool kDeclarees = [] {
    core::TSerializable::Declarer<TOrdreInvocationService>();
    core::TSerializable::Declarer<TInfoMethodeServiceInvocable>();
    core::TSerializable::Declarer<core::TListeInfoParametresServiceInvocable>();
    core::TSerializable::Declarer<core::TInfoParametreServiceInvocable>();
    return true;
  }();
  (void)kDeclarees;
}

}  // namespace serverlink

// ---- what the generated stubs use ----

#include "serverlink/AidesSouches.h"

namespace serverlink::souches {

TRef<core::ISerialisateurParametre> SerialisateurChaine() {
  return core::CreerRef<core::TSerialisateurParametreString>(true);
}

TRef<core::ISerialisateurParametre> SerialisateurObjet() {
  return core::CreerRef<core::TSerialisateurParametreObject>(true);
}

void LeverSansContrat(const char* AContrat) {
  throw core::EResultat(u"L'implémentation ne répond pas au contrat " + U16(AContrat));
}

void LeverSansTypeNatif(const char* AContrat, const char* AOperation) {
  throw core::EResultat(u"Types sans description native : " + U16(AContrat) + u"." + U16(AOperation));
}

}  // namespace serverlink::souches
