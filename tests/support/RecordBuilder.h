// What the record builders of the tests share: each setter stores its value
// and returns the builder, so the fields chain (NewStar("R CAR").Type("M")).
#pragma once

template <typename Builder>
class RecordBuilder
{
protected:
    template <typename T>
    Builder& Set(T& field, const T& value)
    {
        field = value;
        return static_cast<Builder&>(*this);
    }
};
