/*
 * Checks type information looked up at run time and static methods called by name. Types are
 * registered with their fields, base or enum values, and queries then work on the resulting
 * TypeInfo pointers. Methods are registered under a namespace, class and method name, and an
 * invocation runs those whose parameter types match the arguments. Registrations are static and
 * shared between the tests, which therefore use different namespace names.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/reflection/reflection_helper.h"
#include "framework/reflection/reflection_wrapper.h"

namespace ZelkFramework {
namespace {

struct Animal {
  std::string name;
  int legs = 4;
};
ENGINE_RECORD(Animal, name, legs)

struct Bird : Animal {
  float wingSpan = 0.5f;
};
// The inherited fields are named here again, and the test below expects exactly these three for
// Bird. The macro isn't told the base type; that is passed at registration.
ENGINE_RECORD(Bird, name, legs, wingSpan)

enum class Colour { Red = 0, Blue = 5 };

int Twice(int x) { return 2 * x; }
std::string Greet(std::string who) { return "hi " + who; }
// Shared by all callers of Count, so a test has to reset it before relying on its value.
int calls = 0;
void Count() { ++calls; }
int Fail(int) { throw std::runtime_error("no"); }

TEST(ReflectionTest, RegisteredTypesAnswerTheTypeQueries) {
  auto& registry = TypeRegistry::Instance();
  const TypeInfo* animal = &registry.RegisterRecord<Animal>("Animal");
  // Animal has to be registered first, since its pointer is the base given here.
  const TypeInfo* bird = &registry.RegisterRecord<Bird>("Bird", animal);
  const TypeInfo* colour = &registry.RegisterEnum<Colour>("Colour", {{"Red", 0}, {"Blue", 5}});
  // The class name matches the registered type, which is how Fly comes to be listed among Bird's
  // members.
  ReflectionHelper::RegisterStaticMethod("Zoo", "Bird", "Fly", &Count);

  ASSERT_EQ(ReflectionWrapper::GetFields(bird).size(), 3u);
  const FieldInfo* legs = ReflectionWrapper::GetField(bird, "legs");
  ASSERT_NE(legs, nullptr);
  EXPECT_EQ(legs->Kind, FieldKind::Integer);
  Bird b;
  // Integer fields travel as int64_t whatever their own width, so writing back needs a range
  // check.
  EXPECT_EQ(std::get<int64_t>(legs->GetValue(&b)), 4);
  EXPECT_TRUE(legs->SetValue(&b, FieldValue{int64_t{2}}));
  EXPECT_EQ(b.legs, 2);
  EXPECT_FALSE(legs->SetValue(&b, FieldValue{int64_t{1} << 40}));  // does not fit an int
  EXPECT_FALSE(legs->SetValue(&b, FieldValue{std::string("two")}));
  // Both refused writes, the one of 2^40 and the one of text, left the earlier value in place.
  EXPECT_EQ(b.legs, 2);
  EXPECT_EQ(ReflectionWrapper::GetField(bird, "beak"), nullptr);
  EXPECT_EQ(ReflectionWrapper::GetField(nullptr, "legs"), nullptr);

  EXPECT_TRUE(ReflectionWrapper::IsClass(bird));
  EXPECT_FALSE(ReflectionWrapper::IsValueType(bird));
  EXPECT_TRUE(ReflectionWrapper::IsEnum(colour));
  EXPECT_TRUE(ReflectionWrapper::IsValueType(colour));
  EXPECT_EQ(colour->FindEnum(int64_t{5})->Name, "Blue");
  EXPECT_EQ(ReflectionWrapper::GetBaseType(bird), animal);
  // The first argument is the target type: an Animal can take a Bird, but not the reverse.
  EXPECT_TRUE(ReflectionWrapper::IsAssignableFrom(animal, bird));
  EXPECT_FALSE(ReflectionWrapper::IsAssignableFrom(bird, animal));
  EXPECT_TRUE(ReflectionWrapper::IsAssignableFrom(bird, bird));
  auto members = ReflectionWrapper::GetMembers(bird);
  // Three fields, then the one registered method.
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[3].Name, "Fly");
  EXPECT_EQ(members[3].Kind, MemberKind::Method);
}

TEST(ReflectionTest, InvokeCallsEveryMatchingStaticMethodOfTheNamespace) {
  ReflectionHelper::RegisterStaticMethod("Tools", "MathA", "Run", &Twice);
  ReflectionHelper::RegisterStaticMethod("Tools", "Text", "Run", &Greet);
  ReflectionHelper::RegisterStaticMethod("Tools", "MathB", "Run", &Fail);
  ReflectionHelper::RegisterStaticMethod("Other", "MathC", "Run", &Twice);
  ReflectionHelper::RegisterStaticMethod("Tools", "Counter", "Tick", &Count);

  // Only the methods whose parameters are the arguments' types are called.
  auto results = ReflectionHelper::_InvokeNamespaceClassStaticMethod("Tools", "Run", false, {7});
  // Twice and Fail take an int and match. Greet takes a string, and MathC is in another namespace.
  // The results follow the order of registration.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].Class, "MathA");
  EXPECT_EQ(std::any_cast<int>(results[0].Return), 14);
  EXPECT_FALSE(results[0].Void);
  EXPECT_FALSE(results[0].Exception);
  EXPECT_EQ(results[1].Class, "MathB");
  // With the flag false, an exception is stored in its own result, so one failing method doesn't
  // hide what the others returned.
  ASSERT_TRUE(results[1].Exception);
  EXPECT_THROW(std::rethrow_exception(results[1].Exception), std::runtime_error);

  auto text = ReflectionHelper::_InvokeNamespaceClassStaticMethod("Tools", "Run", false,
                                                                  {std::string("there")});
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(text[0].Return), "hi there");

  calls = 0;
  auto tick = ReflectionHelper::_InvokeNamespaceClassStaticMethod("Tools", "Tick", true, {});
  ASSERT_EQ(tick.size(), 1u);
  // A void method leaves Return empty, so Void should be checked before casting it.
  EXPECT_TRUE(tick[0].Void);
  EXPECT_FALSE(tick[0].Return.has_value());
  EXPECT_EQ(calls, 1);

  // With the flag true, the exception from Fail reaches the caller and no results are returned.
  EXPECT_THROW(ReflectionHelper::_InvokeNamespaceClassStaticMethod("Tools", "Run", true, {7}),
               std::runtime_error);
  // Types must match exactly: 7.0 is a double and isn't converted to int, so nothing runs, and
  // finding no match is not an error even with the flag true.
  EXPECT_TRUE(
      ReflectionHelper::_InvokeNamespaceClassStaticMethod("Tools", "Run", true, {7.0}).empty());
}

}  // namespace
}  // namespace ZelkFramework
