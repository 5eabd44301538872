#include "objectdb/Publisher.h"

#include <algorithm>

#include "platform/Texte.h"

namespace objectdb {

namespace {
String Decimal(Integer n) { return platform::U16(std::to_string(n)); }
const String& Segment(const TypeCheminEvenement& c, size_t i) {
  static const String vide;
  return i >= 1 && i <= c.size() ? c[i - 1] : vide;
}
}  // namespace

TNoeudEvenement::TNoeudEvenement(String AContenu, TNoeudEvenement* AParent)
    : FContenu(std::move(AContenu)), FParent(AParent), FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(Hash(FContenu)) {}

Integer TNoeudEvenement::Hash(const String& s) {
  const int64_t n = static_cast<int64_t>(s.size());
  const auto car = [&](int64_t i) -> uint32_t { return i >= 0 && i < n ? s[static_cast<size_t>(i)] : 0; };
  const uint32_t h = static_cast<uint32_t>(n) * (1u << 24) + car(n - 2) + (car(n - 3) << 8) + (car(n - 4) << 16);
  return static_cast<Integer>(h);
}

TNoeudEvenement* TNoeudEvenement::Suffixe(const String& AContenu) const {
  const Integer h = Hash(AContenu);
  for (const auto& s : FSuffixes)
    if (s->FHashContenu == h && s->FContenu == AContenu) return s.get();
  return nullptr;
}

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(String(), nullptr)) {}
TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Trouver(const TypeCheminEvenement& AChemin) const {
  TNoeudEvenement* n = FRacine.get();
  for (const String& s : AChemin) {
    n = n->Suffixe(s);
    if (!n) return nullptr;
  }
  return n;
}

const TNoeudEvenement* TPublisher::Noeud(const TypeCheminEvenement& AChemin) const { return Trouver(AChemin); }

TNoeudEvenement* TPublisher::TrouverOuCreer(const TypeCheminEvenement& AChemin) {
  TNoeudEvenement* n = FRacine.get();
  for (const String& s : AChemin) {
    TNoeudEvenement* suivant = n->Suffixe(s);
    if (!suivant) {
      n->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(s, n));
      suivant = n->FSuffixes.back().get();
    }
    n = suivant;
  }
  return n;
}

void TPublisher::Nettoyer(TNoeudEvenement* n) {
  // Freeing nodes under a running notification would pull them from under
  // its feet: postpone to the end of the outermost one.
  if (FNotificationsEnCours > 0) {
    FNettoyageDiffere = true;
    return;
  }
  while (n && n->FParent && n->FNbDesactivations == 0 && n->FCallbacks.empty() && n->FSuffixes.empty()) {
    TNoeudEvenement* parent = n->FParent;
    auto& freres = parent->FSuffixes;
    freres.erase(std::find_if(freres.begin(), freres.end(), [n](const auto& p) { return p.get() == n; }));
    n = parent;
  }
}

void TPublisher::NettoyerTout(TNoeudEvenement* n) {
  for (size_t i = n->FSuffixes.size(); i-- > 0;) NettoyerTout(n->FSuffixes[i].get());
  Nettoyer(n);
}

bool TPublisher::Abonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* n = TrouverOuCreer(AChemin);
  for (const auto& c : n->FCallbacks)
    if (c.MemeMethode(ACallback)) return false;
  n->FCallbacks.push_back(ACallback);
  return true;
}

bool TPublisher::Desabonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* n = Trouver(AChemin);
  if (!n) return false;
  const size_t avant = n->FCallbacks.size();
  std::erase_if(n->FCallbacks, [&](const TypeCallbackNotification& c) { return c.MemeMethode(ACallback); });
  const bool retire = n->FCallbacks.size() != avant;
  Nettoyer(n);
  return retire;
}

void TPublisher::AbonnerOuDesabonner(bool AAbonner, const TypeCheminEvenement& AChemin,
                                     const TypeCallbackNotification& ACallback) {
  if (AAbonner)
    Abonner(AChemin, ACallback);
  else
    Desabonner(AChemin, ACallback);
}

void TPublisher::ViderAbonnes() {
  const auto vider = [](auto& self, TNoeudEvenement* n) -> void {
    n->FCallbacks.clear();
    for (auto& s : n->FSuffixes) self(self, s.get());
  };
  vider(vider, FRacine.get());
}

void TPublisher::Notifier(const TypeCheminEvenement& AChemin, void* AArgument) {
  // Deepest existing node along the path; a switched-off node on the way
  // silences the event.
  if (FRacine->FNbDesactivations > 0) return;
  std::vector<TNoeudEvenement*> chaine;
  chaine.reserve(AChemin.size() + 1);
  chaine.push_back(FRacine.get());
  for (const String& s : AChemin) {
    TNoeudEvenement* suivant = chaine.back()->Suffixe(s);
    if (!suivant) break;
    if (suivant->FNbDesactivations > 0) return;
    chaine.push_back(suivant);
  }
  struct Garde {
    TPublisher& P;
    ~Garde() {
      if (--P.FNotificationsEnCours == 0 && P.FNettoyageDiffere) {
        P.FNettoyageDiffere = false;
        P.NettoyerTout(P.FRacine.get());
      }
    }
  } garde{*this};
  ++FNotificationsEnCours;
  for (size_t i = chaine.size(); i-- > 0;) {
    TNoeudEvenement* n = chaine[i];
    if (n->FCallbacks.empty()) continue;
    const auto callbacks = n->FCallbacks;
    const size_t niveau = std::min(static_cast<size_t>(n->FNiveau), AChemin.size());
    const TypeCheminEvenement reste(AChemin.begin() + static_cast<std::ptrdiff_t>(niveau), AChemin.end());
    for (const auto& c : callbacks)
      if (c.FAppel) c.FAppel(*this, reste, AArgument);
  }
}

void TPublisher::ActivationEvenement(const TypeCheminEvenement& AChemin, bool AActiver) {
  TNoeudEvenement* n = TrouverOuCreer(AChemin);
  n->FNbDesactivations += AActiver ? -1 : 1;
  Nettoyer(n);
}

String NomOperation(TypeOperation o) {
  static const char16_t* const noms[] = {u"NotifGenerique",         u"AvantCreation",    u"ApresCreation",
                                         u"AvantModification",      u"ApresModification", u"AvantSuppression",
                                         u"ApresSuppression"};
  return noms[static_cast<int>(o)];
}

String NomOperation(TypeOperationOuverture o) {
  static const char16_t* const noms[] = {u"NotifAvantOuverture", u"NotifApresOuverture", u"NotifAvantFermeture",
                                         u"NotifApresFermeture"};
  return noms[static_cast<int>(o)];
}

String NomOperation(TypeOperationAPIHebdo o) {
  static const char16_t* const noms[] = {u"NotifAnnulation", u"NotifApModifSubst", u"NotifAvSupprSubst",
                                         u"NotifApSupprSubst"};
  return noms[static_cast<int>(o)];
}

TypeCheminEvenement TPublisherStd::EvenementApi(const String& AReference, TypeOperation AOperation, Integer ANumero) {
  TypeCheminEvenement c{cFamilleApi, AReference};
  if (AOperation != TypeOperation::cNotifGenerique || ANumero != 0) c.push_back(NomOperation(AOperation));
  if (ANumero != 0) c.push_back(Decimal(ANumero));
  return c;
}

TypeCheminEvenement TPublisherStd::EvenementApi(const TypeCheminEvenement& ASegments) {
  TypeCheminEvenement c{cFamilleApi};
  c.insert(c.end(), ASegments.begin(), ASegments.end());
  return c;
}

void TPublisherStd::NotifierApi(const String& AReference, TypeOperation AOperation, void* AArgument, Integer ANumero) {
  if (!EnSimulation()) Notifier(EvenementApi(AReference, AOperation, ANumero), AArgument);
}

TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero) {
  TypeCheminEvenement c{cFamilleHebdo, NomOperation(AOperation)};
  if (ANumero != 0) c.push_back(Decimal(ANumero));
  return c;
}

TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero1, Integer ANumero2) {
  return {cFamilleHebdo, NomOperation(AOperation), Decimal(ANumero1), Decimal(ANumero2)};
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero, void* AArgument) {
  if (!EnSimulation()) Notifier(EvenementApiHebdo(AOperation, ANumero), AArgument);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero1, Integer ANumero2, void* AArgument) {
  if (!EnSimulation()) Notifier(EvenementApiHebdo(AOperation, ANumero1, ANumero2), AArgument);
}

void TPublisherStd::InhiberAffichage() {
  if (FCompteurInhibationAffichage++ == 0) ActivationEvenement({cFamilleApi}, false);
}

void TPublisherStd::DesinhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({cFamilleApi}, true);
}

TypeOperation TPublisherStd::QuelleOperation(const String& ASegment) {
  for (int i = 0; i <= static_cast<int>(TypeOperation::cNotifApresSuppression); ++i)
    if (NomOperation(static_cast<TypeOperation>(i)) == ASegment) return static_cast<TypeOperation>(i);
  return TypeOperation::cNotifGenerique;
}

Integer TPublisherStd::QuelArticle(const String& ASegment) {
  if (ASegment.empty() || ASegment.size() > 11) return 0;
  int64_t v = 0;
  size_t i = 0;
  const bool negatif = ASegment[0] == u'-';
  if (negatif || ASegment[0] == u'+') i = 1;
  if (i == ASegment.size()) return 0;
  for (; i < ASegment.size(); ++i) {
    if (ASegment[i] < u'0' || ASegment[i] > u'9') return 0;
    v = v * 10 + (ASegment[i] - u'0');
  }
  if (negatif) v = -v;
  return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<Integer>(v);
}

Integer TPublisherStd::Article(const TypeCheminEvenement& AChemin) { return QuelArticle(Segment(AChemin, 1)); }

void TPublisherStd::OpEtArticle(const TypeCheminEvenement& AChemin, TypeOperation& AOperation, Integer& ANumero) {
  AOperation = QuelleOperation(Segment(AChemin, 1));
  ANumero = QuelArticle(Segment(AChemin, 2));
}

void TPublisherStd::NetXiOpEtArticle(const TypeCheminEvenement& AChemin, String& AClasse, TypeOperation& AOperation,
                                     Integer& ANumero) {
  AClasse = Segment(AChemin, 1);
  AOperation = QuelleOperation(Segment(AChemin, 2));
  ANumero = QuelArticle(Segment(AChemin, 3));
}

void TPublisherStd::OpEtParametre(const TypeCheminEvenement& AChemin, TypeOperation& AOperation, String& AParametre) {
  AOperation = QuelleOperation(Segment(AChemin, 1));
  AParametre = Segment(AChemin, 2);
}

}  // namespace objectdb
