// The stream dictionary and the messages list: their serialised forms, read
// back as the invocation reads an object parameter (class name, content).
#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"
#include "model/contracts/DictionnaireFlux.h"
#include "model/contracts/ListeMessagesParDestinataire.h"
#include "objectdb/ObjetsReseau.h"

namespace model::contracts::dictionnaire_flux_test {
namespace {

using core::String;

core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets, int64_t APosition = 0) {
  auto f = core::Creer<core::TFluxSerialisable>();
  f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  f->SetPosition(APosition);
  return f;
}

std::string Contenu(core::TStream& AFlux) {
  const auto* m = dynamic_cast<core::TMemoryStream*>(&AFlux);
  return std::string(m->Donnees().begin(), m->Donnees().end());
}

std::vector<uint8_t> Ecrire(core::TObjetSerialisable& AObjet) {
  core::TMemoryStream flux;
  auto f = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux);
  f->SerialiserObjet(&AObjet, core::TFSComplet::Format());
  return flux.Donnees();
}

template <class T>
core::TPossede<T> Lire(std::vector<uint8_t> AOctets) {
  core::TMemoryStream flux(std::move(AOctets));
  auto f = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux);
  auto o = f->DeserialiserObjet(core::TFSComplet::Format());
  auto t = core::PossedeComme<T>(o);
  EXPECT_NE(t, nullptr);
  return t;
}

TEST(DictionnaireFlux, EntriesAreReplacedRemovedAndCountedOwnedOrCopied) {
  TDictionnaireFlux d;
  d.Ajouter(u"b", Flux("12345"));
  d.Ajouter(u"a", Flux("x"));
  d.Ajouter(u"b", Flux("123"));  // the first "b" is freed
  EXPECT_EQ(d.Noms(), (std::vector<String>{u"a", u"b"}));
  EXPECT_EQ(d.GetTaille(), 4);
  core::TMemoryStream miens(std::vector<uint8_t>{'m', 'e', 's'});
  miens.SetPosition(2);
  d.Ajouter(u"c", miens);
  ASSERT_NE(d.Get(u"c"), nullptr);
  EXPECT_EQ(Contenu(*d.Get(u"c")), "mes");  // all of it, from its start
  EXPECT_EQ(d.Get(u"c")->Position(), 0);
  EXPECT_EQ(miens.GetSize(), 3);
  d.Supprimer(u"a");
  d.Supprimer(u"absent");
  EXPECT_EQ(d.Get(u"a"), nullptr);
  EXPECT_EQ(d.Noms(), (std::vector<String>{u"b", u"c"}));
  EXPECT_EQ(d.GetTaille(), 6);
}

TEST(DictionnaireFlux, RoundTripKeepsNamesAndContentsEachStreamAtItsStart) {
  TDictionnaireFlux d;
  d.Ajouter(u"photo.jpg", Flux(std::string("\xFF\xD8\x00jpeg", 7), 3));
  d.Ajouter(u"vide", Flux(""));
  const auto octets = Ecrire(d);
  EXPECT_EQ(d.Get(u"photo.jpg")->Position(), 3);  // writing leaves the position alone
  auto lu = Lire<TDictionnaireFlux>(octets);
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Noms(), (std::vector<String>{u"photo.jpg", u"vide"}));
  EXPECT_EQ(Contenu(*lu->Get(u"photo.jpg")), std::string("\xFF\xD8\x00jpeg", 7));
  EXPECT_EQ(lu->Get(u"photo.jpg")->Position(), 0);
  EXPECT_EQ(lu->Get(u"vide")->GetSize(), 0);
}

TEST(DictionnaireFlux, EmptyIsTheCountAloneAndReadingReplacesTheEntries) {
  TDictionnaireFlux vide;
  core::TMemoryStream flux;
  auto f = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux);
  vide.SerialiserTout(f.get(), core::TFSComplet::Format());
  // The temporary flag of every serialisable object, then the count 0.
  EXPECT_EQ(flux.Donnees(), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
  TDictionnaireFlux d;
  d.Ajouter(u"ancien", Flux("x"));
  flux.SetPosition(0);
  d.DeserialiserTout(f.get(), core::TFSComplet::Format());
  EXPECT_EQ(d.Nombre(), 0);
}

TEST(DictionnaireFlux, ATruncatedOrOverstatedFormIsARejectedRead) {
  TDictionnaireFlux d;
  d.Ajouter(u"a", Flux("abc"));
  auto octets = Ecrire(d);
  auto coupe = octets;
  coupe.resize(coupe.size() - 2);
  EXPECT_THROW(Lire<TDictionnaireFlux>(coupe), core::EReadError);
  // A count far beyond what follows ends at the first missing entry.
  core::TMemoryStream flux(std::vector<uint8_t>{0, 0xFF, 0xFF, 0xFF, 0x7F});
  auto f = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux);
  EXPECT_THROW(d.DeserialiserTout(f.get(), core::TFSComplet::Format()), core::EReadError);
  EXPECT_EQ(d.Nombre(), 0);
}

TEST(ListeMessagesParDestinataire, RoundTripKeepsTheResultsInOrderAndDuplicatesShareThem) {
  TListeMessagesParDestinataire l;
  EXPECT_EQ(l.AjouterElement(core::TRef<core::IResultat>(core::NouvelleErreur(u"Echec de la sauvegarde de A"))), 0);
  EXPECT_EQ(l.AjouterElement({}), 1);
  EXPECT_EQ(l.AjouterElement(core::TRef<core::IResultat>(core::NouvelleErreur(u"B"))), 2);
  auto lu = Lire<TListeMessagesParDestinataire>(Ecrire(l));
  ASSERT_NE(lu, nullptr);
  ASSERT_EQ(lu->NombreElements(), 3);
  EXPECT_EQ(lu->GetListe()[0]->GetMessage(), u"Echec de la sauvegarde de A");
  EXPECT_FALSE(lu->GetListe()[1]);
  EXPECT_EQ(lu->GetListe()[2]->GetMessage(), u"B");
  auto copie = l.Dupliquer();
  ASSERT_EQ(copie->NombreElements(), 3);
  EXPECT_EQ(copie->GetListe()[2].Get(), l.GetListe()[2].Get());
}

TEST(ListeMessagesParDestinataire, AnObjectThatIsNotAResultIsRefused) {
  // A list whose element is a stream dictionary's interface, not a result.
  class TListeIntruse : public TListeMessagesParDestinataire {
   public:
    void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override {
      core::TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
      AFormatter->WriteInteger(1);
      auto d = core::CreerRef<TDictionnaireFlux>(true);
      AFormatter->SerialiserInterface(static_cast<core::ISerialisable*>(d.Get()), AFormat);
    }
  };
  TListeIntruse intruse;
  core::TMemoryStream flux;
  auto f = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux);
  intruse.SerialiserTout(f.get(), core::TFSComplet::Format());
  flux.SetPosition(0);
  TListeMessagesParDestinataire l;
  EXPECT_THROW(l.DeserialiserTout(f.get(), core::TFSComplet::Format()), objectdb::EInterfaceNonSupportee);
}

}  // namespace
}  // namespace model::contracts::dictionnaire_flux_test
